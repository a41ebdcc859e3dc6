#include "tests/Unit1/main_window_test.h"

#include <QTest>

namespace zelvanor {

void TMainWindowTest::init() {
  form_ = OpenMainWindow();
  QVERIFY(form_ != nullptr);
}

void TMainWindowTest::cleanup() {
  form_.reset();
  QVERIFY_NO_LEFTOVER_BOXES(boxes_);
}

}  // namespace zelvanor
