#include "Unit1/save_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cfenv>

namespace {

// Horizontally centred on the owner's monitor, a third of the free height
// above and two thirds below.
void PlaceOnOwnersMonitor(QFileDialog& dialog, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize size = dialog.size();
  dialog.move(area.left() + (area.width() - size.width()) / 2,
              area.top() + (area.height() - size.height()) / 3);
}

// Whatever a dialog does to the floating-point environment stays inside it.
class TFloatingPointGuard {
 public:
  TFloatingPointGuard() { std::fegetenv(&saved_); }
  ~TFloatingPointGuard() {
    std::fesetenv(&saved_);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  TFloatingPointGuard(const TFloatingPointGuard&) = delete;
  TFloatingPointGuard& operator=(const TFloatingPointGuard&) = delete;

 private:
  std::fenv_t saved_;
};

}  // namespace

TSaveDialog::TSaveDialog(QWidget* owner) : QObject(owner), owner_(owner) {
  setObjectName(QStringLiteral("SaveDialog1"));
}

QString TSaveDialog::Filter() { return QStringLiteral("Rezonátor adatok (*.txt)"); }

std::optional<std::string> TSaveDialog::Execute() {
  TFloatingPointGuard floating_point_guard;

  // A fresh dialog each time, as the system dialog is: nothing typed into a
  // cancelled one comes back, only the last confirmed path.
  QFileDialog dialog(owner_);
  dialog.setObjectName(QStringLiteral("SaveDialog1Window"));
  // Qt's own dialog: the same on every desktop, and it can be driven
  // without a window system.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(Filter());
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setSizeGripEnabled(true);
  if (!file_name_.isEmpty()) dialog.selectFile(file_name_);
  PlaceOnOwnersMonitor(dialog, *owner_);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;

  file_name_ = chosen.first();
  return QFile::encodeName(file_name_).toStdString();
}
