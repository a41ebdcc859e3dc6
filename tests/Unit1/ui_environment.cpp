#include "tests/Unit1/ui_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "Unit1/form1.h"
#include "app/application_title.h"
#include "app/message_boxes.h"
#include "engine/result_fields.h"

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

QString SeparatorsInResults(const TForm1& form) {
  bool comma = false;
  bool point = false;
  for (const TResultField& field : kResultFields) {
    const QString name = QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()));
    const auto* edit = qobject_cast<const QLineEdit*>(form.Member(name));
    if (edit == nullptr) return "no result field " + name;
    comma = comma || edit->text().contains(u',');
    point = point || edit->text().contains(u'.');
  }
  return QString(comma ? "," : "") + (point ? "." : "");
}

void EnterIntegerInputs(TForm1& form) {
  form.d3->setText(QStringLiteral("3"));
  form.d5->setText(QStringLiteral("1"));
  form.dsz->setText(QStringLiteral("4"));
}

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
