#include "workshop/explore_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/cone_fields.h"
#include "engine/decimal_separator.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"
#include "workshop/message_label.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

struct TAxisDefault {
  const char* name;
  const char* from;  // with a point; the user's separator replaces it
  const char* to;
  const char* step;
};

constexpr std::array<TAxisDefault, 2> kAxisDefaults{{
    {"ford", "5000", "9000", "250"},
    {"dsz", "3", "5", "0.5"},
}};

QString WithSeparator(const char* text, char32_t separator) {
  return QString::fromLatin1(text).replace(QLatin1Char('.'), ToQString(EncodeUtf8(separator)));
}

// L3, or Diffuser t as the results dock names a cone's value.
QString ResultCaption(const TResultField& field) {
  const QString symbol = ToQString(field.symbol);
  if (field.cone == &kCones[0]) return TExploreView::tr("Diffuser %1").arg(symbol);
  if (field.cone == &kCones[1]) return TExploreView::tr("Baffle cone %1").arg(symbol);
  return symbol;
}

}  // namespace

TExploreView::TExploreView(std::function<std::array<QString, kInputFields.size()>()> design, char32_t separator,
                           QWidget* parent)
    : QWidget(parent), design_(std::move(design)), separator_(separator) {
  auto* controls = new QWidget;
  auto* column = new QVBoxLayout(controls);

  auto* sweep_box = new QGroupBox(tr("Sweep"), controls);
  sweep_box->setObjectName(QStringLiteral("sweepGroup"));
  auto* grid = new QGridLayout(sweep_box);
  const QStringList swept = SweptNames();
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    TAxisRow& row = axes_[i];
    const int r = static_cast<int>(i) * 4;
    const QString which = i == 0 ? tr("First input") : tr("Second input");
    const QString prefix = QStringLiteral("sweep%1").arg(i);
    if (i == 1) {
      grid_ = new QCheckBox(tr("A grid: sweep a second input too"), sweep_box);
      grid_->setToolTip(tr("The first input is the outer one: a curve, or a row of the map, for each of its values."));
      grid_->setObjectName(QStringLiteral("sweepGrid"));
      grid_->setAccessibleName(tr("Grid of two inputs"));
      grid->addWidget(grid_, r - 1, 0, 1, 4);
    }
    auto* label = new QLabel(which, sweep_box);
    grid->addWidget(label, r, 0);
    for (int c = 0; c < 3; ++c) {
      const std::array<QString, 3> heads{tr("from"), tr("to"), tr("step")};
      grid->addWidget(new QLabel(heads[static_cast<std::size_t>(c)], sweep_box), r, c + 1);
    }
    row.name = new QComboBox(sweep_box);
    row.name->addItems(swept);
    row.name->setCurrentText(QString::fromLatin1(kAxisDefaults[i].name));
    row.name->setObjectName(prefix + QStringLiteral("Name"));
    row.name->setAccessibleName(tr("%1: input").arg(which));
    label->setBuddy(row.name);
    row.from = new QLineEdit(WithSeparator(kAxisDefaults[i].from, separator_), sweep_box);
    row.to = new QLineEdit(WithSeparator(kAxisDefaults[i].to, separator_), sweep_box);
    row.step = new QLineEdit(WithSeparator(kAxisDefaults[i].step, separator_), sweep_box);
    const std::array<std::pair<QLineEdit*, QString>, 3> parts{
        {{row.from, tr("from")}, {row.to, tr("to")}, {row.step, tr("step")}}};
    for (const auto& [edit, what] : parts) {
      edit->setAccessibleName(tr("%1: %2").arg(which, what));
      edit->setPlaceholderText(what);
    }
    row.from->setObjectName(prefix + QStringLiteral("From"));
    row.to->setObjectName(prefix + QStringLiteral("To"));
    row.step->setObjectName(prefix + QStringLiteral("Step"));
    grid->addWidget(row.name, r + 1, 0);
    grid->addWidget(row.from, r + 1, 1);
    grid->addWidget(row.to, r + 1, 2);
    grid->addWidget(row.step, r + 1, 3);
    row.message = NewMessageLabel(sweep_box, prefix + QStringLiteral("Message"), tr("%1: message").arg(which));
    grid->addWidget(row.message, r + 2, 0, 1, 4);
  }
  map_ = new QCheckBox(tr("Draw a grid as a map of one result"), sweep_box);
  map_->setObjectName(QStringLiteral("sweepMap"));
  map_->setAccessibleName(tr("Map of the grid"));
  map_->setChecked(true);
  grid->addWidget(map_, 7, 0, 1, 4);
  auto* values_label = new QLabel(tr("Results to show"), sweep_box);
  grid->addWidget(values_label, 8, 0, 1, 4);
  values_ = new QListWidget(sweep_box);
  values_->setObjectName(QStringLiteral("sweepValues"));
  values_->setAccessibleName(tr("Results to show"));
  values_label->setBuddy(values_);
  const std::vector<std::string> plotted = DefaultPlotValues();
  for (const TResultField& field : kResultFields) {
    const QString name = ToQString(field.name);
    auto* item = new QListWidgetItem(ResultCaption(field) + QStringLiteral(" (") + name + ')', values_);
    item->setData(Qt::UserRole, name);
    const bool on = std::find(plotted.begin(), plotted.end(), name.toStdString()) != plotted.end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  grid->addWidget(values_, 9, 0, 1, 4);
  sweep_ = new QPushButton(tr("&Sweep"), sweep_box);
  sweep_->setObjectName(QStringLiteral("runSweep"));
  sweep_->setAccessibleName(tr("Sweep"));
  export_ = new QPushButton(tr("Export p&lot…"), sweep_box);
  export_->setObjectName(QStringLiteral("exportSweep"));
  export_->setAccessibleName(tr("Export the plot or the values"));
  export_->setEnabled(false);
  stop_ = new QPushButton(tr("S&top"), sweep_box);
  stop_->setObjectName(QStringLiteral("stopSweep"));
  stop_->setAccessibleName(tr("Stop the sweep"));
  stop_->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sweep_);
  buttons->addWidget(stop_);
  buttons->addWidget(export_);
  grid->addLayout(buttons, 10, 0, 1, 4);
  progress_ = new QProgressBar(sweep_box);
  progress_->setObjectName(QStringLiteral("sweepProgress"));
  progress_->setAccessibleName(tr("Designs swept"));
  progress_->hide();
  grid->addWidget(progress_, 12, 0, 1, 4);
  ticker_ = new QTimer(this);
  ticker_->setInterval(100);
  connect(ticker_, &QTimer::timeout, this, [this] {
    if (progress_run_) progress_->setValue(static_cast<int>(std::min<long long>(
                           progress_run_->done.load(std::memory_order_relaxed), progress_->maximum())));
  });
  problem_ = NewMessageLabel(sweep_box, QStringLiteral("sweepProblem"), tr("Sweep: message"));
  grid->addWidget(problem_, 11, 0, 1, 4);
  column->addWidget(sweep_box);

  auto* solve_box = new QGroupBox(tr("Solve"), controls);
  solve_box->setObjectName(QStringLiteral("solveGroup"));
  auto* form = new QGridLayout(solve_box);
  solve_input_ = new QComboBox(solve_box);
  solve_input_->addItems(swept);
  solve_input_->setCurrentText(QStringLiteral("ford"));
  solve_input_->setObjectName(QStringLiteral("solveInput"));
  solve_input_->setAccessibleName(tr("Input to find"));
  solve_result_ = new QComboBox(solve_box);
  solve_result_->addItems(ResultNames());
  solve_result_->setCurrentText(QStringLiteral("er"));
  solve_result_->setObjectName(QStringLiteral("solveResult"));
  solve_result_->setAccessibleName(tr("Result to meet"));
  solve_target_ = new QLineEdit(solve_box);
  solve_target_->setObjectName(QStringLiteral("solveTarget"));
  solve_target_->setAccessibleName(tr("Target value"));
  const std::array<std::pair<QString, QWidget*>, 3> rows{
      {{tr("Input to find"), solve_input_}, {tr("Result"), solve_result_}, {tr("Target value"), solve_target_}}};
  for (int r = 0; r < 3; ++r) {
    auto* label = new QLabel(rows[static_cast<std::size_t>(r)].first, solve_box);
    label->setBuddy(rows[static_cast<std::size_t>(r)].second);
    form->addWidget(label, r, 0);
    form->addWidget(rows[static_cast<std::size_t>(r)].second, r, 1);
  }
  solve_ = new QPushButton(tr("S&olve"), solve_box);
  solve_->setObjectName(QStringLiteral("runSolve"));
  solve_->setAccessibleName(tr("Solve"));
  form->addWidget(solve_, 3, 0, 1, 2);
  answer_ = new QLabel(solve_box);
  answer_->setObjectName(QStringLiteral("solveAnswer"));
  answer_->setAccessibleName(tr("Solve: answer"));
  answer_->setWordWrap(true);
  answer_->setTextFormat(Qt::PlainText);
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addWidget(answer_, 4, 0, 1, 2);
  column->addWidget(solve_box);
  column->addStretch(1);

  auto* scroll = new QScrollArea;
  scroll->setWidget(controls);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);

  auto* shown = new QWidget;
  auto* shown_layout = new QVBoxLayout(shown);
  stale_ = NewMessageLabel(shown, QStringLiteral("sweepStale"), tr("Plot state"));
  shown_layout->addWidget(stale_);
  figure_ = new QLabel(shown);
  figure_->setObjectName(QStringLiteral("sweepFigure"));
  figure_->setAccessibleName(tr("Plot of the sweep"));
  figure_->setAlignment(Qt::AlignCenter);
  figure_->setMinimumSize(240, 160);
  figure_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  figure_->setWordWrap(true);
  figure_->setText(tr("Choose the inputs to sweep and press Sweep."));
  table_ = new QTableView(shown);
  table_model_ = new TExploreTable(table_);
  table_->setModel(table_model_);
  table_->setObjectName(QStringLiteral("sweepTable"));
  table_->setAccessibleName(tr("Values of the sweep"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  auto* split = new QSplitter(Qt::Vertical, shown);
  split->addWidget(figure_);
  split->addWidget(table_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  shown_layout->addWidget(split, 1);

  auto* layout = new QHBoxLayout(this);
  auto* sides = new QSplitter(Qt::Horizontal, this);
  sides->addWidget(scroll);
  sides->addWidget(shown);
  sides->setStretchFactor(1, 1);
  sides->setSizes({440, 840});
  layout->addWidget(sides);

  const auto grid_changed = [this] {
    const bool on = grid_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(axes_[1].name), static_cast<QWidget*>(axes_[1].from),
                       static_cast<QWidget*>(axes_[1].to), static_cast<QWidget*>(axes_[1].step),
                       static_cast<QWidget*>(map_)}) {
      w->setEnabled(on);
    }
  };
  connect(grid_, &QCheckBox::toggled, this, grid_changed);
  grid_changed();
  connect(sweep_, &QPushButton::clicked, this, &TExploreView::Sweep);
  connect(stop_, &QPushButton::clicked, this, &TExploreView::Stop);
  connect(solve_, &QPushButton::clicked, this, &TExploreView::Solve);
  connect(solve_target_, &QLineEdit::returnPressed, this, &TExploreView::Solve);
  connect(export_, &QPushButton::clicked, this, &TExploreView::AskExport);

  // Keyboard order: the sweep's fields row by row, the results, the
  // buttons, then the solve.
  std::vector<QWidget*> order;
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    if (i == 1) order.push_back(grid_);
    order.insert(order.end(), {axes_[i].name, axes_[i].from, axes_[i].to, axes_[i].step});
  }
  order.insert(order.end(), {map_, values_, sweep_, stop_, export_, solve_input_, solve_result_, solve_target_, solve_,
                             table_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace zelvanor
