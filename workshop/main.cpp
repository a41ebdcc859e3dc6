// zelvanor-workshop: the builder's window around the calculator's Calculate.

#include <QApplication>

#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "app/display_failure.h"
#include "app/run_program.h"
#include "workshop/workshop_command_line.h"
#include "workshop/workshop_translations.h"
#include "workshop/workshop_window.h"

using namespace zelvanor;

int main(int argc, char* argv[]) {
  switch (ReadStartupRequest(argc, argv)) {
    case TStartupRequest::kPrintHelp:
      std::fputs(WorkshopHelpText().c_str(), stdout);
      return 0;
    case TStartupRequest::kPrintVersion:
      std::fputs(WorkshopVersionText().c_str(), stdout);
      return 0;
    case TStartupRequest::kRunWindow:
      break;
  }

  std::unique_ptr<QApplication> application;
  {
    const TDisplayFailureGuard display_failure;
    application = std::make_unique<QApplication>(argc, argv);
  }
  QCoreApplication::setOrganizationName(QStringLiteral("Zelvanor"));
  QCoreApplication::setApplicationName(QStringLiteral("zelvanor-workshop"));
  InstallWorkshopTranslations();
  // RunProgram installs Qt's own translations and the calculator's icon, and
  // names the calculator's desktop entry, which the window then replaces.
  // A report or a design given on the command line or by the desktop; Qt
  // has taken its own options out by now.
  const QStringList files = QCoreApplication::arguments().mid(1);
  const int exit_code = RunProgram([&files]() -> std::unique_ptr<QWidget> {
    QGuiApplication::setDesktopFileName(QStringLiteral("zelvanor-workshop"));
    auto window = std::make_unique<TWorkshopWindow>();
    if (!files.isEmpty()) window->OpenFile(files.constLast());
    return window;
  });
  return exit_code;
}
