#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "cli/workshop_arguments.h"
#include "design_file/design_file.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "report/check_report.h"
#include "report/read_report.h"
#include "report/read_report_file.h"
#include "report/save_command.h"
#include "workshop/design_conversion.h"
#include "workshop/design_edit_command.h"
#include "workshop/engine_message_text.h"
#include "workshop/workshop_settings.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

// The Save command asks its chooser for the path; here it is known.
class TChosenPath : public TFileChooser {
 public:
  explicit TChosenPath(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Execute() override { return path_; }

 private:
  std::string path_;
};

std::string FileBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString DesignProblemText(const TDesignRead& read) {
  const QString detail = ToQString(read.detail);
  switch (read.problem) {
    case TDesignProblem::kNone:
      return {};
    case TDesignProblem::kUnreadable:
      return detail;
    case TDesignProblem::kTooLarge:
      return TWorkshopWindow::tr("it is larger than a design file can be (%1; at most 1 MiB)").arg(detail);
    case TDesignProblem::kNotJson:
      return TWorkshopWindow::tr("it is not a JSON object (%1)").arg(detail);
    case TDesignProblem::kNotDesign:
      return TWorkshopWindow::tr("it is not a Zelvanor design file");
    case TDesignProblem::kOtherVersion:
      return TWorkshopWindow::tr("it is a design file of version %1, and this program reads version %2")
          .arg(detail)
          .arg(kDesignVersion);
    case TDesignProblem::kBadValue:
      return TWorkshopWindow::tr("its value %1 is missing or of the wrong kind").arg(detail);
  }
  return detail;
}

}  // namespace

bool TWorkshopWindow::OpenReport(const QString& path) {
  const std::string name = FileBytes(path);
  TDesignState state;
  try {
    state = ReadReport(ReadReportFile(name));
  } catch (const EReportFile& failure) {
    ShowFileMessage(tr("The report was not opened: %1").arg(ToQString(failure.Message())));
    return false;
  } catch (const EReportFormat& mismatch) {
    ShowFileMessage(tr("The report was not opened: %1: %2").arg(path, ToQString(mismatch.Message())));
    return false;
  }
  // The same check as zelvanor-cli --from-report: a report is taken only
  // when its inputs give its results.
  const TReportVerdict verdict = CheckReport(state, name);
  if (verdict.refusal != TReportRefusal::None) {
    QStringList lines;
    for (const std::string& shown : verdict.shown) lines << EngineMessageText(shown);
    if (!verdict.problem.empty()) lines << ToQString(verdict.problem);
    ShowFileMessage(tr("The report was not opened: %1").arg(lines.join(QLatin1Char(' '))));
    return false;
  }
  ClearFileMessage();
  TWorkshopDesign next = design_;
  next.inputs = InputTextsOf(state.inputs, separator_);
  // Named after its file, as zelvanor-cli --from-report names it; a file
  // name that makes no label leaves the name as it was.
  std::string label;
  if (ReadDesignName(QString::fromLocal8Bit(DesignNameOfFile(name)).toStdString(), label).empty()) {
    next.options[kNameOption] = QString::fromStdString(label);
  }
  Edit(next, tr("Open the report %1").arg(QFileInfo(path).fileName()), kNoMerge);
  RememberRecentFile(QFileInfo(path).absoluteFilePath());
  FillRecentMenu();
  return true;
}

bool TWorkshopWindow::SaveReport(const QString& path) {
  if (!last_valid_ || Stale()) {
    ShowFileMessage(tr("The report was not saved: the design is stale (%1).")
                        .arg(Stale() ? stale_reason_ : tr("there are no results yet")));
    return false;
  }
  try {
    TChosenPath chosen(FileBytes(path));
    SaveCommand(chosen, last_valid_->state);
  } catch (const Exception& failure) {
    ShowFileMessage(tr("The report was not saved to %1: %2").arg(path, ToQString(failure.Message())));
    return false;
  }
  ClearFileMessage();
  RememberRecentFile(QFileInfo(path).absoluteFilePath());
  FillRecentMenu();
  return true;
}

bool TWorkshopWindow::OpenDesign(const QString& path) {
  const TDesignRead read = ReadDesignFile(FileBytes(path));
  if (!read.Ok()) {
    ShowFileMessage(tr("The design %1 was not opened: %2").arg(path, DesignProblemText(read)));
    return false;
  }
  ClearFileMessage();
  Edit(WorkshopDesignOf(read.design, separator_), tr("Open the design %1").arg(QFileInfo(path).fileName()),
       kNoMerge);
  design_path_ = QFileInfo(path).absoluteFilePath();
  undo_.setClean();
  UpdateTitle();
  RememberRecentFile(design_path_);
  FillRecentMenu();
  return true;
}

bool TWorkshopWindow::SaveDesign(const QString& path) {
  const std::optional<TDesignFile> file = DesignFileOf(design_, separator_);
  if (!file) {
    ShowFileMessage(tr("The design was not saved: a builder's option or a bend is refused; its message says why."));
    return false;
  }
  if (const std::string problem = WriteDesignFile(FileBytes(path), *file); !problem.empty()) {
    ShowFileMessage(tr("The design was not saved: %1").arg(ToQString(problem)));
    return false;
  }
  ClearFileMessage();
  design_path_ = QFileInfo(path).absoluteFilePath();
  undo_.setClean();
  UpdateTitle();
  RememberRecentFile(design_path_);
  FillRecentMenu();
  return true;
}

QString TWorkshopWindow::AskFile(bool save, const QString& title, const QString& filter, const QString& suffix) {
  // Qt's own dialog, the same on every desktop.
  QFileDialog dialog(this, title, LastFolder(), filter);
  dialog.setObjectName(save ? QStringLiteral("SaveFileDialog") : QStringLiteral("OpenFileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  RememberLastFolder(QFileInfo(path).absolutePath());
  return path;
}

void TWorkshopWindow::AskOpenReport() {
  const QString path = AskFile(false, tr("Open report"), tr("Reports (*.txt);;All files (*)"), QString());
  if (!path.isEmpty()) OpenReport(path);
}

void TWorkshopWindow::AskSaveReport() {
  const QString path = AskFile(true, tr("Save report"), tr("Reports (*.txt);;All files (*)"), QStringLiteral("txt"));
  if (!path.isEmpty()) SaveReport(path);
}

void TWorkshopWindow::AskOpenDesign() {
  const QString path = AskFile(false, tr("Open design"), tr("Designs (*.json);;All files (*)"), QString());
  if (!path.isEmpty()) OpenDesign(path);
}

void TWorkshopWindow::AskSaveDesign() {
  if (design_path_.isEmpty()) {
    AskSaveDesignAs();
  } else {
    SaveDesign(design_path_);
  }
}

void TWorkshopWindow::AskSaveDesignAs() {
  const QString path = AskFile(true, tr("Save design"), tr("Designs (*.json);;All files (*)"), QStringLiteral("json"));
  if (!path.isEmpty()) SaveDesign(path);
}

void TWorkshopWindow::LoadRouteFile() {
  const QString path = AskFile(false, tr("Load route file"), tr("Routes (*.txt *.route);;All files (*)"), QString());
  if (path.isEmpty()) return;
  try {
    TakeRouteText(ReadBoundedFile(FileBytes(path), kRouteFileLimit, "a route"), QFileInfo(path).fileName());
  } catch (const EReportFile& failure) {
    ShowFileMessage(tr("The route was not loaded: %1").arg(ToQString(failure.Message())));
  }
}

void TWorkshopWindow::FillRecentMenu() {
  recent_menu_->clear();
  const QStringList files = RecentFiles();
  for (const QString& path : files) {
    QAction* action = recent_menu_->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  recent_menu_->setEnabled(!files.isEmpty());
}

void TWorkshopWindow::OpenRecent(const QString& path) { OpenFile(path); }

bool TWorkshopWindow::OpenFile(const QString& path) {
  // A design is a JSON object; the calculator's report begins with blank
  // lines. Whatever the name, the first character that is not blank tells.
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray start = file.read(64).trimmed();
    if (start.startsWith('{')) return OpenDesign(path);
  }
  return OpenReport(path);
}

}  // namespace zelvanor
