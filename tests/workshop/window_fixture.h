#pragma once

// What the workshop window's suites share: a home and settings of their own
// for the whole run, a fresh window per test function shown as start-up
// shows it, and a watcher that fails a test which leaves a box open.

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <memory>

#include "tests/support/modal_boxes.h"
#include "tests/support/temporary_directory.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

class TWorkshopWindowTest : public QObject {
  Q_OBJECT

 protected:
  // Replaces a field's text in one edit, as the builder pastes it.
  static void Retype(QLineEdit* field, const QString& text);
  QLineEdit* InputField(const char* name) const;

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
