#pragma once

// Answers the modal boxes and dialogs the window opens while a test drives
// it: each box is recorded and closed with OK, each save dialog is handed to
// the next action the test queued. A box that will not close fails the test
// instead of hanging it.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QFileDialog;
class QWidget;

class QLineEdit;

namespace zelvanor {

struct TSeenBox {
  QString kind;  // the box's object name: "InformationBox", "ErrorBox", ...
  QString title;
  QString text;
  bool has_icon = false;
  friend bool operator==(const TSeenBox&, const TSeenBox&) = default;
};

// For QCOMPARE's report of a mismatch.
char* toString(const std::vector<TSeenBox>& boxes);

// Fails the running test for anything the boxes' watcher was left with.
#define QVERIFY_NO_LEFTOVER_BOXES(boxes)                               \
  do {                                                                 \
    const TModalBoxes::TLeftovers leftovers = (boxes).TakeLeftovers(); \
    QCOMPARE(leftovers.seen, std::vector<TSeenBox>{});                 \
    QCOMPARE(leftovers.unexpected_file_dialogs, 0);                    \
    QCOMPARE(leftovers.pending_file_dialog_actions, 0);                \
    QVERIFY2(!leftovers.watchdog_fired, "a box would not close");      \
  } while (false)

class TModalBoxes : public QObject {
  Q_OBJECT

 public:
  TModalBoxes();
  ~TModalBoxes() override;

  // The next save dialog is handed to this action, which must accept or
  // reject it.
  void OnNextFileDialog(std::function<void(QFileDialog&)> action);

  // Boxes seen since the last call, in order; forgets them.
  std::vector<TSeenBox> TakeSeen();

  // What a test left behind: boxes it did not take, dialogs nobody
  // answered, actions no dialog took, a watchdog that fired. Taking them
  // starts the next test clean, so one failure stays in its own test.
  struct TLeftovers {
    std::vector<TSeenBox> seen;
    int unexpected_file_dialogs = 0;
    int pending_file_dialog_actions = 0;
    bool watchdog_fired = false;
  };
  TLeftovers TakeLeftovers();

 private:
  void Poll();
  void Answer(QWidget& modal);

  QTimer poll_;
  QPointer<QWidget> answered_;
  QElapsedTimer answered_since_;
  std::deque<std::function<void(QFileDialog&)>> file_dialog_actions_;
  std::vector<TSeenBox> seen_;
  // Save dialogs that appeared with no action queued (they were cancelled).
  int unexpected_file_dialogs_ = 0;
  // Set when a box resisted closing and had to be hidden by force.
  bool watchdog_fired_ = false;
};

// The file name field of Qt's own file dialog.
QLineEdit* FileNameField(QFileDialog& dialog);

}  // namespace zelvanor
