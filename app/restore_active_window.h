#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zelvanor {

// Hands the activation back to the window that was active when a box opened,
// once the box has closed: without a window manager nobody else does.
class TRestoreActiveWindow {
 public:
  TRestoreActiveWindow() : was_active_(QApplication::activeWindow()) {}
  ~TRestoreActiveWindow() {
    if (was_active_ != nullptr) was_active_->activateWindow();
  }
  TRestoreActiveWindow(const TRestoreActiveWindow&) = delete;
  TRestoreActiveWindow& operator=(const TRestoreActiveWindow&) = delete;

  QWidget* WasActive() const { return was_active_; }

 private:
  QPointer<QWidget> was_active_;
};

}  // namespace zelvanor
