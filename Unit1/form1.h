#pragma once

// The one window of the program.
//
//   Calculate (Button1, or Enter):
//     ten input texts -> TDesignInputs -> TDesignResults -> 25 result texts
//     and colours, all through the four window operations;
//   Save (Button2):
//     the design state of the last Calculate -> SaveDialog1's path -> report.
//
// The design state lives in this unit, not in the window's fields: Save
// never reads the texts on screen.
//
// The controls are built from the layout table in Unit1/form1_layout.h; the
// members below are the ones the program touches by name.

#include <QHash>
#include <QScrollArea>
#include <QString>

#include "Unit1/window_boxes.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zelvanor {

class TSaveDialog;

class TForm1 : public QScrollArea {
  Q_OBJECT

 public:
  // The window shows its messages and failures in the boxes it is handed;
  // both must be given.
  explicit TForm1(TWindowBoxes boxes, QWidget* parent = nullptr);
  ~TForm1() override;

  // The Calculate command.
  void Button1Click();
  // The Save command.
  void Button2Click();

  // The window's client area, which holds every control at its coordinates.
  QWidget* ClientArea() const { return client_; }

  // A control or the save dialog by member name; null for an unknown name.
  QObject* Member(const QString& name) const;

  // Input fields.
  QLineEdit* ford = nullptr;
  QLineEdit* szog = nullptr;
  QLineEdit* seb = nullptr;
  QLineEdit* d1 = nullptr;
  QLineEdit* d3 = nullptr;
  QLineEdit* d5 = nullptr;
  QLineEdit* l1 = nullptr;
  QLineEdit* l5 = nullptr;
  QLineEdit* dsz = nullptr;
  QLineEdit* ksz = nullptr;

  // Result fields: the chamber column and the two cone columns.
  QLineEdit* ed3 = nullptr;
  QLineEdit* ed5 = nullptr;
  QLineEdit* el1 = nullptr;
  QLineEdit* el2 = nullptr;
  QLineEdit* el3 = nullptr;
  QLineEdit* el4 = nullptr;
  QLineEdit* el5 = nullptr;
  QLineEdit* el = nullptr;
  QLineEdit* er = nullptr;
  QLineEdit* ebetad = nullptr;
  QLineEdit* ead = nullptr;
  QLineEdit* ebd = nullptr;
  QLineEdit* ecd = nullptr;
  QLineEdit* edd = nullptr;
  QLineEdit* eed = nullptr;
  QLineEdit* efd = nullptr;
  QLineEdit* egd = nullptr;
  QLineEdit* ebetak = nullptr;
  QLineEdit* eak = nullptr;
  QLineEdit* ebk = nullptr;
  QLineEdit* eck = nullptr;
  QLineEdit* edk = nullptr;
  QLineEdit* eek = nullptr;
  QLineEdit* efk = nullptr;
  QLineEdit* egk = nullptr;

  // The labels of the L3 and L rows, yellow while L3 is negative.
  QLabel* irat01 = nullptr;
  QLabel* irat02 = nullptr;
  QLabel* irat03 = nullptr;
  QLabel* irat04 = nullptr;

  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  TSaveDialog* SaveDialog1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void ReadDecimalSeparator();
  void ShowActiveButton(const QWidget* focused);
  void ApplyOuterSize();

  TWindowBoxes boxes_;
  QWidget* client_ = nullptr;
  QHash<QString, QObject*> members_;
  char32_t separator_ = U'.';
  bool outer_size_applied_ = false;
};

// The main window, once start-up has created it.
extern TForm1* Form1;

}  // namespace zelvanor
