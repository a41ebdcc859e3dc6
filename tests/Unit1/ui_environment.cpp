#include "tests/Unit1/ui_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "Unit1/form1.h"
#include "app/application_title.h"
#include "app/message_boxes.h"

namespace zelvanor {

TUiEnvironment::TUiEnvironment() {
  if (!home_.isValid()) return;
  const QByteArray home = QFile::encodeName(home_.path());
  qputenv("HOME", home);
  qputenv("XDG_CONFIG_HOME", home + "/.config");
  QDir(home_.path()).mkpath(QStringLiteral("runtime"));
  QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", home + "/runtime");
  // Start-up takes the boxes' title from the executable's name.
  SetApplicationTitle(DeriveApplicationTitle(QCoreApplication::applicationFilePath()));
}

std::unique_ptr<TForm1> OpenMainWindow() {
  auto form = std::make_unique<TForm1>(MessageBoxes());
  Form1 = form.get();
  form->show();
  if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
  return form;
}

QWidget* FocusedWidget() { return QApplication::focusWidget(); }

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // After a box or dialog has closed, a window manager hands the activation
  // back to the main window; the offscreen platform leaves that to us.
  if (FocusedWidget() == nullptr && QApplication::activeModalWidget() == nullptr && Form1 != nullptr) {
    Form1->activateWindow();
  }
  if (!QTest::qWaitFor([] { return FocusedWidget() != nullptr; }, 2000)) {
    QTest::qFail("no widget has the keyboard focus", __FILE__, __LINE__);
    return;
  }
  QTest::keyClick(FocusedWidget(), key, modifiers);
}

void TypeText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

}  // namespace zelvanor
