#include "app/display_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace zelvanor {

namespace {

struct THeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
std::mutex held_mutex;
std::vector<THeldMessage>& Held() {
  static std::vector<THeldMessage> held;
  return held;
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", DisplayFailureLine());
    std::fflush(stderr);
    // Qt is half built here; nothing of it may run again.
    std::_Exit(1);
  }
  const std::lock_guard lock(held_mutex);
  Held().push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

const char* DisplayFailureLine() {
  static const std::string line = [] {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::string where;
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
      where = "QT_QPA_PLATFORM=" + platform.toStdString() + " could not be started";
    } else if (display.isEmpty() && wayland.isEmpty()) {
      where = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else if (!display.isEmpty()) {
      where = "DISPLAY=" + display.toStdString() + " could not be opened";
    } else {
      where = "WAYLAND_DISPLAY=" + wayland.toStdString() + " could not be opened";
    }
    return "zelvanor: a graphical display is needed (" + where + ")";
  }();
  return line.c_str();
}

TDisplayFailureGuard::TDisplayFailureGuard() { previous_handler = qInstallMessageHandler(HoldOrFail); }

TDisplayFailureGuard::~TDisplayFailureGuard() {
  qInstallMessageHandler(previous_handler);
  std::vector<THeldMessage> held;
  {
    const std::lock_guard lock(held_mutex);
    held.swap(Held());
  }
  for (const THeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace zelvanor
