#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/decimal_separator.h"
#include "qt_text/to_qstring.h"
#include "workshop/background_nesting.h"
#include "workshop/design_dock.h"
#include "workshop/design_edit_command.h"
#include "workshop/engine_message_text.h"
#include "workshop/input_rows.h"
#include "workshop/option_fields.h"
#include "workshop/options_dock.h"
#include "workshop/results_dock.h"
#include "workshop/route_dock.h"
#include "workshop/workshop_settings.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

void TWorkshopWindow::Edit(const TWorkshopDesign& next, const QString& what, int merge_key) {
  if (next == design_) return;
  const TWorkshopDesign before = design_;
  Apply(next);
  undo_.push(new TDesignEditCommand(what, before, next, merge_key,
                                    [this](const TWorkshopDesign& design) { Apply(design); }));
}

void TWorkshopWindow::Apply(const TWorkshopDesign& design) {
  const bool options_changed = design.options != design_.options;
  design_ = design;
  design_dock_->ShowTexts(design_.inputs);
  options_dock_->ShowTexts(design_.options);
  route_dock_->ShowRows(design_.route);
  Recalculate();
  if (options_changed && CheckOptions(design_.options, separator_).Ok()) SaveOptions(design_.options);
}

void TWorkshopWindow::Recalculate() {
  TInputTexts texts;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) texts[i] = design_.inputs[i].toStdString();
  calculation_ = CalculateDesign(texts, separator_);
  if (calculation_.Valid()) last_valid_ = calculation_;
  design_dock_->ShowCalculation(calculation_, separator_);
  if (last_valid_) results_dock_->ShowResults(*last_valid_);
  options_dock_->ShowCheck(CheckOptions(design_.options, separator_));
  route_dock_->ShowCheck(CheckRoute(design_.route, separator_));
  RebuildDrawings();
  ShowStale();
  Show3dModel();
}

void TWorkshopWindow::ShowStale() {
  stale_reason_.clear();
  // A text that was refused comes first: with it, the fields after it were
  // never read, and a fault that follows is only its consequence.
  if (!calculation_.field_messages.empty()) {
    const TFieldMessage& first = calculation_.field_messages.front();
    stale_reason_ = tr("%1: %2")
                        .arg(QCoreApplication::translate(kInputRowContext, InputRows()[first.field].caption),
                             EngineMessageText(first.message));
  } else if (calculation_.fault) {
    stale_reason_ = tr("the Calculate met an arithmetic fault: %1").arg(ToQString(*calculation_.fault));
  }
  if (stale_reason_.isEmpty()) {
    status_->setText(tr("The design is valid."));
    if (drawings_refusal_.isEmpty()) {
      banner_->hide();
    } else {
      banner_->setText(tr("The drawings were not made: %1").arg(drawings_refusal_) + QLatin1Char('\n') +
                       tr("They show the last design that could be drawn."));
      banner_->show();
    }
    return;
  }
  const QString shown = last_valid_ ? tr("The results are those of the last valid design.")
                                    : tr("There are no results yet.");
  banner_->setText(tr("Stale: %1").arg(stale_reason_) + QLatin1Char('\n') + shown);
  banner_->show();
  status_->setText(tr("Stale: %1").arg(stale_reason_));
}

void TWorkshopWindow::UpdateTitle() {
  const QString name = design_path_.isEmpty() ? tr("Untitled design") : QFileInfo(design_path_).fileName();
  setWindowTitle(tr("%1[*] — Zelvanor Workshop").arg(name));
  setWindowModified(!undo_.isClean());
}

void TWorkshopWindow::EditInput(std::size_t field, const QString& text) {
  TWorkshopDesign next = design_;
  next.inputs[field] = text;
  Edit(next, tr("Edit %1").arg(QCoreApplication::translate(kInputRowContext, InputRows()[field].caption)),
       InputMergeKey(field));
}

void TWorkshopWindow::EditOption(std::size_t option, const QString& text) {
  TWorkshopDesign next = design_;
  next.options[option] = text;
  Edit(next, tr("Edit %1").arg(QCoreApplication::translate("OptionField", OptionFields()[option].caption)),
       OptionMergeKey(option));
}

void TWorkshopWindow::EditRouteCell(int row, int column, const QString& text) {
  if (row < 0 || static_cast<std::size_t>(row) >= design_.route.size()) return;
  TWorkshopDesign next = design_;
  TRouteRowTexts& cells = next.route[static_cast<std::size_t>(row)];
  QString* cell[] = {&cells.position, &cells.angle, &cells.roll};
  *cell[column] = text;
  Edit(next, tr("Edit bend %1").arg(row + 1), RouteCellMergeKey(row, column));
}

void TWorkshopWindow::AddBend() {
  TWorkshopDesign next = design_;
  const int at = route_dock_->CurrentRow() + 1;
  // A new bend starts past the one before it, where the builder edits it.
  const TRouteRowTexts row{QString(), QStringLiteral("30"), QString()};
  next.route.insert(next.route.begin() + (at > 0 ? at : static_cast<int>(next.route.size())), row);
  Edit(next, tr("Add a bend"), kNoMerge);
  route_dock_->SetCurrentRow(at > 0 ? at : static_cast<int>(next.route.size()) - 1);
}

void TWorkshopWindow::RemoveBend() {
  const int row = route_dock_->CurrentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= design_.route.size()) return;
  TWorkshopDesign next = design_;
  next.route.erase(next.route.begin() + row);
  Edit(next, tr("Remove bend %1").arg(row + 1), kNoMerge);
  route_dock_->SetCurrentRow(std::min(row, static_cast<int>(next.route.size()) - 1));
}

void TWorkshopWindow::MoveBend(int step) {
  const int row = route_dock_->CurrentRow();
  const int to = row + step;
  if (row < 0 || to < 0 || static_cast<std::size_t>(to) >= design_.route.size()) return;
  TWorkshopDesign next = design_;
  std::swap(next.route[static_cast<std::size_t>(row)], next.route[static_cast<std::size_t>(to)]);
  Edit(next, tr("Move bend %1").arg(row + 1), kNoMerge);
  route_dock_->SetCurrentRow(to);
}

void TWorkshopWindow::PasteRoute() {
  TakeRouteText(QApplication::clipboard()->text().toStdString(), tr("the clipboard"));
}

void TWorkshopWindow::TakeRouteText(const std::string& text, const QString& source) {
  std::vector<TRouteRowTexts> rows;
  if (const std::optional<std::string> problem = RouteRowsOfFile(text, separator_, rows)) {
    ShowFileMessage(tr("The route in %1 was not taken: %2").arg(source, ToQString(*problem)));
    return;
  }
  ClearFileMessage();
  TWorkshopDesign next = design_;
  next.route = rows;
  Edit(next, tr("Take the route from %1").arg(source), kNoMerge);
}

QString TWorkshopWindow::FileMessage() const { return file_message_->isVisible() ? file_message_->text() : QString(); }

void TWorkshopWindow::ShowFileMessage(const QString& text) {
  file_message_->setText(text);
  file_message_->show();
  statusBar()->showMessage(text, 10000);
}

void TWorkshopWindow::ClearFileMessage() {
  file_message_->clear();
  file_message_->hide();
}

void TWorkshopWindow::closeEvent(QCloseEvent* event) {
  if (!MayDropChanges()) {
    event->ignore();
    return;
  }
  SaveWindowLayout({saveGeometry(), saveState()});
  // Its thread ends at its next placement; the window does not wait for it.
  nesting_->Cancel();
  ShowNestingProgress();
  event->accept();
}

bool TWorkshopWindow::MayDropChanges() {
  if (undo_.isClean()) return true;
  QMessageBox box(QMessageBox::Question, tr("Zelvanor Workshop"), tr("The design has changes that are not saved."),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("UnsavedChangesBox"));
  box.setInformativeText(tr("Save them before closing?"));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      AskSaveDesign();
      return undo_.isClean();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void TWorkshopWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    separator_ = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
    Recalculate();
  }
  QMainWindow::changeEvent(event);
}

void TWorkshopWindow::ShowManual() {
  auto* dialog = new QDialog(this);
  dialog->setObjectName(QStringLiteral("ManualWindow"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(tr("Zelvanor Workshop manual"));
  auto* layout = new QVBoxLayout(dialog);
  auto* text = new QTextBrowser(dialog);
  text->setAccessibleName(tr("Manual"));
  text->setHtml(tr("<h2>Zelvanor Workshop</h2>"
                   "<p>Type the ten design inputs in the <b>Design</b> dock. The chamber is computed as you type, "
                   "with the calculator's own Calculate; a text that cannot be used gets a message under its "
                   "field, and the window keeps showing the results of the last valid design, marked stale.</p>"
                   "<p>The <b>Results</b> dock lists the 25 results as the calculator shows them. A yellow line "
                   "warns of a negative belly length L3.</p>"
                   "<p>The <b>Builder's options</b> say what the parts are cut from: sheet thickness, seam, "
                   "rolling lines, the largest part, the stock sheet with the nesting's gap and time, units, paper and the design's name. "
                   "The <b>Route</b> dock holds the bends of a bent chamber: position along the centreline in mm, "
                   "angle and roll in degrees. <i>Paste route</i> and <i>Load route file</i> take lines of "
                   "POS:ANGLE[:ROLL], as zelvanor-cli --route reads them.</p>"
                   "<p><b>File</b> opens and saves a design (one JSON file with the inputs, the options and the "
                   "route) and the calculator's 42-line report. Every edit can be undone.</p>"));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  dialog->resize(560, 420);
  dialog->show();
}

void TWorkshopWindow::ShowAbout() {
  QMessageBox box(QMessageBox::Information, tr("About Zelvanor Workshop"),
                  tr("Zelvanor Workshop %1\n\nSizes the exhaust expansion chamber of a two-stroke engine and "
                     "prepares what a builder cuts steel from.\n\nGPL-3.0-or-later")
                      .arg(QLatin1String(ZELVANOR_VERSION)),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.exec();
}

}  // namespace zelvanor
