#include "tests/support/modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace zelvanor {

namespace {

constexpr int kPollMilliseconds = 10;
// A box that is still open this long after it was answered is stuck.
constexpr qint64 kStuckMilliseconds = 5000;
// Hiding it did not end its loop either: nothing will.
constexpr qint64 kHopelessMilliseconds = 15000;

TSeenBox Describe(QWidget& modal) {
  TSeenBox seen;
  seen.kind = modal.objectName();
  seen.title = modal.windowTitle();
  if (auto* message_box = qobject_cast<QMessageBox*>(&modal)) {
    seen.text = message_box->text();
    seen.has_icon = message_box->icon() != QMessageBox::NoIcon;
    return seen;
  }
  QStringList texts;
  for (const QLabel* label : modal.findChildren<QLabel*>()) {
    if (!label->pixmap().isNull()) {
      seen.has_icon = true;
    } else if (!label->text().isEmpty()) {
      texts << label->text();
    }
  }
  seen.text = texts.join(u'\n');
  return seen;
}

void PressOk(QWidget& modal) {
  if (auto* message_box = qobject_cast<QMessageBox*>(&modal)) {
    if (QAbstractButton* ok = message_box->button(QMessageBox::Ok)) {
      ok->click();
      return;
    }
  }
  for (QPushButton* button : modal.findChildren<QPushButton*>()) {
    if (button->text() == QLatin1String("OK")) {
      button->click();
      return;
    }
  }
  if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->accept();
}

}  // namespace

char* toString(const std::vector<TSeenBox>& boxes) {
  QStringList described;
  for (const TSeenBox& box : boxes) {
    described << QStringLiteral("%1 \"%2\"%3: \"%4\"")
                     .arg(box.kind, box.title, box.has_icon ? QStringLiteral(" with icon") : QString(), box.text);
  }
  return qstrdup(("[" + described.join(QStringLiteral(", ")) + "]").toUtf8().constData());
}

QLineEdit* FileNameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

TModalBoxes::TModalBoxes() {
  connect(&poll_, &QTimer::timeout, this, &TModalBoxes::Poll);
  poll_.start(kPollMilliseconds);
}

TModalBoxes::~TModalBoxes() = default;

void TModalBoxes::OnNextFileDialog(std::function<void(QFileDialog&)> action) {
  file_dialog_actions_.push_back(std::move(action));
}

std::vector<TSeenBox> TModalBoxes::TakeSeen() { return std::exchange(seen_, {}); }

TModalBoxes::TLeftovers TModalBoxes::TakeLeftovers() {
  TLeftovers leftovers{std::exchange(seen_, {}), std::exchange(unexpected_file_dialogs_, 0),
                       static_cast<int>(file_dialog_actions_.size()), std::exchange(watchdog_fired_, false)};
  file_dialog_actions_.clear();
  return leftovers;
}

void TModalBoxes::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  // A progress dialog closes itself when its work ends; a test that wants
  // one cancelled cancels it itself.
  if (qobject_cast<QProgressDialog*>(modal) != nullptr) return;
  if (modal != answered_) {
    answered_ = modal;
    answered_since_.start();
    // Answered from a timer of its own, so that this poll keeps running
    // should the answer open a further box.
    QTimer::singleShot(0, this, [this, box = QPointer<QWidget>(modal)] {
      if (box != nullptr) Answer(*box);
    });
    return;
  }
  const qint64 open_for = answered_since_.elapsed();
  if (open_for > kHopelessMilliseconds) {
    std::fprintf(stderr, "FAIL: the modal \"%s\" stays open; giving up\n", qPrintable(modal->objectName()));
    std::_Exit(EXIT_FAILURE);
  }
  if (open_for > kStuckMilliseconds && !watchdog_fired_) {
    watchdog_fired_ = true;
    std::fprintf(stderr, "FAIL: the modal \"%s\" did not close when answered\n", qPrintable(modal->objectName()));
    modal->hide();
  }
}

void TModalBoxes::Answer(QWidget& modal) {
  if (auto* file_dialog = qobject_cast<QFileDialog*>(&modal)) {
    if (file_dialog_actions_.empty()) {
      ++unexpected_file_dialogs_;
      file_dialog->reject();
      return;
    }
    auto action = std::move(file_dialog_actions_.front());
    file_dialog_actions_.pop_front();
    action(*file_dialog);
    // An action that failed half-way must not leave the dialog up.
    if (file_dialog->isVisible()) file_dialog->reject();
    return;
  }
  seen_.push_back(Describe(modal));
  PressOk(modal);
}

}  // namespace zelvanor
