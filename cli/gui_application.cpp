#include <QGuiApplication>

#include "cli/application.h"

namespace zelvanor {

namespace {

QtMessageHandler qt_messages = nullptr;

// Qt asks for the runtime folder while it starts, only to learn whether it
// runs in a Flatpak sandbox; a terminal program that never uses the folder
// need not warn that the environment names none.
void WithoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  qt_messages(type, context, message);
}

}  // namespace

std::unique_ptr<QCoreApplication> MakeApplication(char* program_name, bool draws) {
  if (!draws) return MakeCoreApplication(program_name);
  // The application keeps both for its lifetime.
  static int argument_count = 1;
  static char* arguments[] = {program_name, nullptr};
  // A terminal program shows no window; fonts and paint devices are all it
  // needs of the GUI.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qt_messages = qInstallMessageHandler(WithoutRuntimeFolderWarning);
  auto app = std::make_unique<QGuiApplication>(argument_count, arguments);
  qInstallMessageHandler(qt_messages);
  return app;
}

}  // namespace zelvanor
