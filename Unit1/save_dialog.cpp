#include "Unit1/save_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "engine/floating_point_environment.h"

namespace zelvanor {

namespace {

// Opens horizontally centred on the owner's monitor, a third of the free
// height above it and two thirds below. Its size is final only once it is
// being shown, and it is placed then, before it appears.
class TPlacedFileDialog : public QFileDialog {
 public:
  explicit TPlacedFileDialog(QWidget* owner) : QFileDialog(owner), owner_(owner) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    const QScreen* screen = owner_->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 3);
  }

 private:
  QWidget* owner_;
};

}  // namespace

QString FirstSaveFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

TSaveDialog::TSaveDialog(QWidget* owner) : QObject(owner), owner_(owner) {
  setObjectName(QStringLiteral("SaveDialog1"));
}

QString TSaveDialog::Filter() { return QStringLiteral("Rezonátor adatok (*.txt)"); }

std::optional<std::string> TSaveDialog::Execute() {
  // Whatever the dialog does to the floating-point environment stays inside it.
  return KeepingFloatingPointEnvironment([this] { return ChooseInDialog(); });
}

std::optional<std::string> TSaveDialog::ChooseInDialog() {
  // A fresh dialog each time, as the system dialog is: nothing typed into a
  // cancelled one comes back, only the last confirmed path.
  TPlacedFileDialog dialog(owner_);
  dialog.setObjectName(QStringLiteral("SaveDialog1Window"));
  // Qt's own dialog: the same on every desktop, and it can be driven
  // without a window system.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(Filter());
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setSizeGripEnabled(true);
  // The first Save starts in the user's documents, not wherever the
  // program was started from; later ones offer the last path.
  if (file_name_.isEmpty()) {
    dialog.setDirectory(FirstSaveFolder());
  } else {
    dialog.selectFile(file_name_);
  }

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;

  file_name_ = chosen.first();
  return QFile::encodeName(file_name_).toStdString();
}

}  // namespace zelvanor
