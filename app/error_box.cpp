#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "app/application_title.h"
#include "app/caught_exception.h"
#include "app/restore_active_window.h"
#include "engine/error_box_text.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

void ShowErrorBox(QWidget* parent, const QString& message) {
  const TRestoreActiveWindow restore;
  if (parent == nullptr) parent = restore.WasActive();

  const QString text = ToQString(ErrorBoxText(message.toStdString()));
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // A file name in a message must not be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
  QString message;
  try {
    handler();
    return;
  } catch (...) {
    message = DescribeCaughtException().message;
  }
  // A drag that was under way when the command failed must not outlive it.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  ShowErrorBox(parent, message);
}

}  // namespace zelvanor
