#pragma once

// What the workshop window's suites share: a home and settings of their own
// for the whole run, a fresh window per test function shown as start-up
// shows it, and a watcher that fails a test which leaves a box open.

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "tests/support/modal_boxes.h"
#include "tests/support/temporary_directory.h"
#include "workshop/workshop_design.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

using TOptionTexts = std::vector<std::pair<TOptionIndex, QString>>;

// A route of five bends, two of them rolled.
inline const std::vector<TRouteRowTexts> kFiveBends{
    {"150", "30", ""}, {"450", "13", "90"}, {"800", "25", ""}, {"1050", "20", "45"}, {"1280", "15", ""}};
// Every builder's option that changes the parts: thickness 1.5 mm in the
// locale's numbers, seam, largest part and a stock sheet to nest on.
TOptionTexts EveryBuilderOption();

class TWorkshopWindowTest : public QObject {
  Q_OBJECT

 protected:
  // Replaces a field's text in one edit, as the builder pastes it.
  static void Retype(QLineEdit* field, const QString& text);
  QLineEdit* InputField(const char* name) const;
  // The window's design with these options and this route, in one edit;
  // its drawings must follow, with their nesting.
  void EditDesign(const TOptionTexts& options, const std::vector<TRouteRowTexts>& route);
  // Until the nesting under way, if any, has ended.
  bool WaitForNesting();

  // A test that answers a box itself lets the watcher go first.
  std::unique_ptr<TModalBoxes> boxes_;
  std::unique_ptr<TWorkshopWindow> window_;
  std::unique_ptr<TTemporaryDirectory> files_;

 private slots:
  void initTestCase();
  void init();
  void cleanup();

 private:
  TTemporaryDirectory home_;
};

}  // namespace zelvanor
