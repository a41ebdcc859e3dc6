#pragma once

// A watchdog for UI tests. Every box under test runs its own modal event
// loop; the watch finds the widget from inside that loop, acts on it once,
// and shuts it by force if it is still there at the deadline, so a box that
// nobody could close fails the test instead of hanging it.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <utility>

namespace zelvanor {

class TUiWatch {
 public:
  using Finder = std::function<QWidget*()>;
  using Action = std::function<void(QWidget*)>;

  TUiWatch(Finder find, Action act, std::chrono::milliseconds deadline = std::chrono::seconds(10))
      : find_(std::move(find)), act_(std::move(act)), deadline_(deadline) {
    clock_.start();
    QObject::connect(&poll_, &QTimer::timeout, [this] { Tick(); });
    poll_.start(10);
  }

  // Whether the widget turned up before the deadline.
  bool Seen() const { return seen_; }
  // Whether the action failed to get rid of it.
  bool ForcedShut() const { return forced_; }

 private:
  void Tick() {
    QWidget* widget = find_();
    if (widget != nullptr && !seen_) {
      seen_ = true;
      acted_on_ = widget;
      act_(widget);
      return;
    }
    if (seen_ && widget != acted_on_) {
      poll_.stop();
      return;
    }
    if (clock_.elapsed() < deadline_.count()) return;
    poll_.stop();
    if (widget == nullptr) return;
    forced_ = true;
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
      dialog->done(QDialog::Rejected);
    } else {
      widget->close();
    }
  }

  Finder find_;
  Action act_;
  std::chrono::milliseconds deadline_;
  QElapsedTimer clock_;
  QTimer poll_;
  QPointer<QWidget> acted_on_;
  bool seen_ = false;
  bool forced_ = false;
};

inline QWidget* ActiveModalBox() { return QApplication::activeModalWidget(); }

// Where a key typed on the box lands: its focus widget, as for a real key.
inline QWidget* KeyTarget(QWidget* box) {
  QWidget* focus = box->focusWidget();
  return focus != nullptr ? focus : box;
}

}  // namespace zelvanor
