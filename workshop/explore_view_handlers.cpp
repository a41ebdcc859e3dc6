// What the Explore tab's buttons do: the sweep on its own thread, its stop,
// the solve and the export.

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "cli/sweep_request.h"
#include "drawing/output_file.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "workshop/background_run.h"
#include "workshop/explore_view.h"
#include "workshop/message_label.h"
#include "workshop/page_texts.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

// The view shows the plot as the command line writes its PNG.
const QString kShownFormat = QStringLiteral("explore.png");

}  // namespace

// A sweep still going holds only its own copies, but the program must not
// end under it.
TExploreView::~TExploreView() {
  if (progress_run_) progress_run_->stop = true;
  WaitForBackgroundRuns();
}

QWidget* TExploreView::FirstField() const { return axes_[0].name; }
QWidget* TExploreView::LastField() const { return table_; }

TExploreAsk TExploreView::Ask() const {
  TExploreAsk ask;
  ask.inputs = design_();
  ask.separator = separator_;
  const std::size_t count = grid_->isChecked() ? 2 : 1;
  for (std::size_t i = 0; i < count; ++i) {
    const TAxisRow& row = axes_[i];
    ask.axes.push_back({row.name->currentText(), row.from->text().trimmed(), row.to->text().trimmed(),
                        row.step->text().trimmed()});
  }
  for (int i = 0; i < values_->count(); ++i) {
    if (values_->item(i)->checkState() == Qt::Checked) ask.values << values_->item(i)->data(Qt::UserRole).toString();
  }
  ask.map = map_->isChecked();
  return ask;
}

void TExploreView::Sweep() {
  if (running_) return;
  for (const TAxisRow& row : axes_) ShowMessage(row.message, QString());
  ShowMessage(problem_, QString());
  const TExploreAsk ask = Ask();
  // The command's checks first, here: a refusal is said at once.
  const TExploreSweep checked = ExploreCommand(ask);
  if (!checked.problem.isEmpty()) {
    Refuse(checked.problem, checked.axis);
    emit Finished();
    return;
  }
  struct TRun {
    TExploreProgress progress;
    TExploreSweep sweep;
    QByteArray png;
  };
  auto run = std::make_shared<TRun>();
  progress_run_ = std::shared_ptr<TExploreProgress>(run, &run->progress);
  const int number = ++runs_;
  running_ = true;
  const long long designs = SweepDesignCount(checked.command);
  progress_->setRange(0, static_cast<int>(std::min<long long>(designs, std::numeric_limits<int>::max())));
  progress_->setValue(0);
  progress_->show();
  sweep_->setEnabled(false);
  stop_->setEnabled(true);
  ticker_->start();
  // The words are the window's, taken on its thread.
  StartBackgroundRun(
      [ask, run, texts = WindowPlotTexts()] {
        try {
          run->sweep = RunExploreSweep(ask, kShownFormat, &run->progress, texts);
          if (run->sweep.problem.isEmpty()) run->png = ExploreFigureBytes(run->sweep, kShownFormat);
        } catch (const Exception& failure) {
          run->sweep.problem = ToQString(failure.Message());
        }
      },
      this,
      [this, run, number, ask] {
        if (!running_ || number != runs_) return;  // stopped
        Idle();
        if (!run->sweep.problem.isEmpty()) {
          Refuse(run->sweep.problem, run->sweep.axis);
        } else {
          figure_png_ = run->png;
          shown_ = std::make_shared<const TExploreSweep>(std::move(run->sweep));
          shown_ask_ = ask;
          ShowMessage(stale_, QString());
          export_->setEnabled(true);
          ShowFigure();
          ShowTable();
        }
        emit Finished();
      });
}

void TExploreView::Stop() {
  if (!running_) return;
  if (progress_run_) progress_run_->stop = true;
  Idle();
  if (shown_) ShowMessage(stale_, tr("Stale: the plot and the table show the last sweep that ran."));
  emit Finished();
}

void TExploreView::Idle() {
  running_ = false;
  progress_run_.reset();
  ticker_->stop();
  progress_->hide();
  sweep_->setEnabled(true);
  stop_->setEnabled(false);
}

void TExploreView::Refuse(const QString& problem, int axis) {
  ShowMessage(axis >= 0 ? axes_[static_cast<std::size_t>(axis)].message : problem_, problem);
  if (shown_) ShowMessage(stale_, tr("Stale: the plot and the table show the last sweep that ran."));
}

void TExploreView::ShowFigure() {
  QPixmap pixmap;
  if (figure_png_.isEmpty() || !pixmap.loadFromData(figure_png_, "PNG")) return;
  figure_->setPixmap(pixmap.scaled(figure_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TExploreView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowFigure();
}

void TExploreView::ShowTable() {
  table_model_->Show(shown_);
  table_->resizeColumnsToContents();
}

void TExploreView::Solve() {
  const TExploreSolve solve = RunExploreSolve(design_(), separator_, solve_input_->currentText(),
                                              solve_result_->currentText(), solve_target_->text().trimmed());
  if (!solve.problem.isEmpty()) {
    answer_->setText(solve.problem);
    PaintReadable(*answer_, kMessageText, kMessageBackground);
    return;
  }
  answer_->setText(solve_input_->currentText() + " = " + ToQString(solve.answer.Text()));
  answer_->setAutoFillBackground(false);
  answer_->setPalette(QPalette());
}

QString TExploreView::Export(const QString& path) {
  if (!shown_) return tr("Nothing to export: no sweep has run yet.");
  try {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
      WriteWhole(path, QByteArray::fromStdString(shown_->csv));
      return {};
    }
    const QString refused = FigureFileProblem(shown_->map.has_value(), path, path);
    if (!refused.isEmpty()) return refused;
    // The figure is gathered for its format's frame, as zelvanor-cli
    // gathers it for the file it writes.
    const TExploreSweep sweep = RunExploreSweep(shown_ask_, path);
    if (!sweep.problem.isEmpty()) return sweep.problem;
    WriteWhole(path, ExploreFigureBytes(sweep, path));
  } catch (const Exception& failure) {
    return ToQString(failure.Message());
  }
  return {};
}

void TExploreView::AskExport() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Export the sweep"), QString(),
      tr("PNG image (*.png);;SVG drawing (*.svg);;PDF (*.pdf);;Values (*.csv)"));
  if (path.isEmpty()) return;
  ShowMessage(problem_, Export(path));
}

}  // namespace zelvanor
