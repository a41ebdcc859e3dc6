#include "app/information_box.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/application_title.h"
#include "app/restore_active_window.h"

namespace zelvanor {

namespace {

QScreen* ScreenOf(const QWidget* parent) {
  if (parent != nullptr && parent->screen() != nullptr) return parent->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

void ShowInformationBox(QWidget* parent, const QString& text) {
  const TRestoreActiveWindow restore;
  QDialog box(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  box.setObjectName(QStringLiteral("InformationBox"));
  box.setWindowTitle(ApplicationTitle());

  auto* label = new QLabel(&box);
  label->setTextFormat(Qt::PlainText);
  label->setFont(QApplication::font("QMessageBoxLabel"));
  label->setWordWrap(true);
  label->setText(text);

  // Wrap at half the screen width, then shrink to the widest line, so a short
  // message gets a small box. Greedy wrapping gives the same lines in the
  // narrower width, since every line already fits in it.
  const QScreen* screen = ScreenOf(parent);
  const int wrap_width = screen->geometry().width() / 2;
  const QRect text_extent =
      label->fontMetrics().boundingRect(QRect(0, 0, wrap_width, QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
  label->setFixedSize(text_extent.size());

  auto* ok = new QPushButton(QStringLiteral("OK"), &box);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

  // QDialog already closes on Esc and on the close box; Enter reaches the
  // default button.
  auto* layout = new QVBoxLayout(&box);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label);
  layout->addWidget(ok, 0, Qt::AlignHCenter);

  // The frame is not known before the box is shown, so the client area is
  // what gets centred.
  box.adjustSize();
  QRect placed = box.geometry();
  placed.moveCenter(screen->availableGeometry().center());
  box.setGeometry(placed);

  ok->setFocus();
  box.exec();
}

}  // namespace zelvanor
