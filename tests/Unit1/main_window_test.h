#pragma once

// What the main window's suites start every test function from: a home of
// their own, a main window opened as start-up opens it, and a watcher that
// fails a test which leaves a box open. A suite derives from it and adds
// its own test functions.

#include <QObject>

#include <memory>

#include "Unit1/form1.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"

namespace zelvanor {

class TMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

 protected:
  TUiEnvironment environment_;
  TModalBoxes boxes_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace zelvanor
