#include "app/run_program.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "app/application_title.h"
#include "app/caught_exception.h"
#include "app/program_icon.h"
#include "app/system_translations.h"
#include "engine/error_box_text.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

// The title lives in our own variable, never in applicationDisplayName: Qt
// would append that name to every window caption, and the main window's
// caption must stay exactly as the window sets it.
void PrepareApplication() {
  SetApplicationTitle(DeriveApplicationTitle(QCoreApplication::applicationFilePath()));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("zelvanor"));
  InstallSystemTranslations();
}

// Where a C++ exception was thrown is not known once it is caught, so the
// box shows a null address of pointer width.
QString UnknownFaultAddress() {
  return QStringLiteral("%1").arg(0, 2 * static_cast<int>(sizeof(void*)), 16, QLatin1Char('0'));
}

// "Exception <class> in module <module> at <address>." and, on the next line,
// the message with the error-box full stop.
QString StartupFailureText(const QString& class_name, const QString& module, const QString& message) {
  return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
      .arg(class_name, module, UnknownFaultAddress(), ToQString(ErrorBoxText(message.toStdString())));
}

// The task-modal "Application Error" box with the stop icon and OK.
void ShowStartupFailure(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ApplicationErrorBox"));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

int RunProgram(const TMainWindowFactory& create_main_window) {
  PrepareApplication();

  std::unique_ptr<QWidget> main_window;
  try {
    main_window = create_main_window();
  } catch (...) {
    const TCaughtException caught = DescribeCaughtException();
    ShowStartupFailure(StartupFailureText(
        caught.class_name, QFileInfo(QCoreApplication::applicationFilePath()).fileName(), caught.message));
    return 1;
  }

  main_window->show();
  QApplication::exec();
  return 0;
}

}  // namespace zelvanor
