/*
 * Builds the page that starts a wave simulation in the background and shows what it found. Run
 * collects the typed texts through Ask, has StartWaves check them and hands a copy to a background
 * thread; when that is done, Take draws both plots to PNG bytes and moves the outcome into shown_.
 * running_ and runs_ decide whether a late outcome still counts, and stop_ is how Cancel and the
 * destructor reach the solver. A run that the solver refuses leaves the earlier plots standing.
 */
#include "workshop/waves_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "cli/drawing_request.h"
#include "drawing/wave_plot.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "workshop/background_run.h"
#include "workshop/message_label.h"
#include "workshop/page_texts.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

// What each setting of kWaveSettings is called in the window; the command
// line's option follows it.
constexpr std::array<const char*, kWaveSettings.size()> kCaptions{
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Bore (mm)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Stroke (mm)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Connecting rod, centre to centre (mm)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Exhaust port width (mm)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Compression ratio"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Port discharge coefficient"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Cylinder pressure at release (bar)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Cylinder gas temperature at release (°C)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Ambient pressure (bar)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Ambient temperature (°C)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Wall temperature (°C)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Solver cell length (mm)"),
    QT_TRANSLATE_NOOP("zelvanor::TWavesView", "Most revolutions simulated"),
};

// The plots are drawn as the command line writes their PNGs.
const QString kShownFormat = QStringLiteral("waves.png");

// As large as the command line draws them unless told otherwise.
TPlotSize ShownSize() {
  const TDrawingRequest request;
  return {request.plot_width, request.plot_height};
}

QLabel* FigureLabel(QWidget* parent, const QString& name, const QString& accessible) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumSize(240, 160);
  // ShowPng scales the picture to the label, so the label must take its size from the splitter.
  // With a policy that heeds the size hint, the picture would in turn hold the label at its own
  // size.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return label;
}

void ShowPng(QLabel* label, const QByteArray& png) {
  QPixmap pixmap;
  // Until a run has finished the bytes are empty, and the label keeps what it shows, such as the
  // prompt to press Run.
  if (png.isEmpty() || !pixmap.loadFromData(png, "PNG")) return;
  // Scaled from the full picture at each call, so repeated resizing does not blur it further. The
  // shape is kept: a plot of 1200 by 600 in a label of 600 by 500 is drawn 600 by 300.
  label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// The design function is kept and called by each Ask, so a run takes the design's fields as they
// stand when it starts, not as they were when the page was made.
TWavesView::TWavesView(std::function<std::array<QString, kInputFields.size()>()> design, char32_t separator,
                       QWidget* parent)
    : QWidget(parent), design_(std::move(design)), separator_(separator) {
  // Has no parent yet; the scroll area takes ownership of it below.
  auto* controls = new QWidget;
  auto* column = new QVBoxLayout(controls);
  auto* box = new QGroupBox(tr("Engine and solver"), controls);
  box->setObjectName(QStringLiteral("waveSettings"));
  auto* grid = new QGridLayout(box);
  for (std::size_t i = 0; i < kWaveSettings.size(); ++i) {
    const TWaveSetting& setting = kWaveSettings[i];
    // Captions are matched to settings by index, so both lists must keep the same order. tr finds
    // the translation because the captions were marked with this class's name as context.
    const QString caption = tr(kCaptions[i]);
    const QString option = ToQString(setting.option);
    // Each setting takes two rows, the field and its message below: setting 3 has its field on row
    // 6 and its message on row 7. The check boxes follow from row size times two.
    const int row = static_cast<int>(i) * 2;
    auto* label = new QLabel(caption, box);
    label->setToolTip(QStringLiteral("--") + option);
    auto* field = new QLineEdit(WaveSettingDefault(setting, separator_), box);
    field->setObjectName(option);
    field->setAccessibleName(caption);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    messages_[i] = NewMessageLabel(box, option + QStringLiteral("_message"), tr("%1: message").arg(caption));
    grid->addWidget(messages_[i], row + 1, 0, 1, 2);
    settings_[i] = field;
  }
  const int last = static_cast<int>(kWaveSettings.size()) * 2;
  no_friction_ = new QCheckBox(tr("Leave out the wall friction"), box);
  no_friction_->setObjectName(ToQString(kNoFriction));
  no_friction_->setAccessibleName(no_friction_->text());
  no_heat_ = new QCheckBox(tr("Leave out the heat transfer to the wall"), box);
  no_heat_->setObjectName(ToQString(kNoHeatTransfer));
  no_heat_->setAccessibleName(no_heat_->text());
  grid->addWidget(no_friction_, last, 0, 1, 2);
  grid->addWidget(no_heat_, last + 1, 0, 1, 2);
  column->addWidget(box);

  run_ = new QPushButton(tr("R&un the simulation"), controls);
  run_->setObjectName(QStringLiteral("runWaves"));
  run_->setAccessibleName(tr("Run the simulation"));
  cancel_ = new QPushButton(tr("Ca&ncel"), controls);
  cancel_->setObjectName(QStringLiteral("cancelWaves"));
  cancel_->setAccessibleName(tr("Cancel the simulation"));
  cancel_->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(run_);
  buttons->addWidget(cancel_);
  column->addLayout(buttons);
  progress_ = new QProgressBar(controls);
  progress_->setObjectName(QStringLiteral("wavesProgress"));
  progress_->setAccessibleName(tr("Simulation running"));
  // At 0 of 1 the bar is empty and still. Run sets the range to 0 to 0, which Qt shows as busy
  // with no known end, and Idle puts this range back.
  progress_->setRange(0, 1);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  column->addWidget(progress_);
  elapsed_ = new QLabel(controls);
  elapsed_->setObjectName(QStringLiteral("wavesElapsed"));
  elapsed_->setAccessibleName(tr("Simulation state"));
  column->addWidget(elapsed_);
  problem_ = NewMessageLabel(controls, QStringLiteral("wavesProblem"), tr("Simulation: message"));
  column->addWidget(problem_);
  speeds_ = new QLabel(controls);
  speeds_->setObjectName(QStringLiteral("wavesSoundSpeed"));
  speeds_->setAccessibleName(tr("Sound speed"));
  speeds_->setWordWrap(true);
  speeds_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(speeds_);
  summary_ = new QLabel(controls);
  summary_->setObjectName(QStringLiteral("wavesSummary"));
  summary_->setAccessibleName(tr("What the simulation found"));
  summary_->setWordWrap(true);
  // Keeps Qt from reading a line that holds a character such as < as rich text.
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(summary_);
  // What the model leaves out stands above every result, in the window's
  // language; the run's own lines say it again as the command line does.
  auto* note = new QLabel(ToQString(WindowWaveNoteTexts().transfer), controls);
  note->setObjectName(QStringLiteral("wavesTransferNote"));
  note->setAccessibleName(tr("What the simulation leaves out"));
  note->setWordWrap(true);
  PaintReadable(*note, kWarningText, kWarningBackground);
  note->setContentsMargins(4, 2, 4, 2);
  // The note is made after the summary, so it is inserted at the summary's index to stand above
  // it.
  column->insertWidget(column->indexOf(summary_), note);
  column->addStretch(1);

  auto* scroll = new QScrollArea;
  scroll->setWidget(controls);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  trace_ = FigureLabel(this, QStringLiteral("wavesTrace"), tr("Pressure at the port and in the belly"));
  trace_->setWordWrap(true);
  trace_->setText(tr("Press Run to simulate the exhaust pulse through the design at ford."));
  diagram_ = FigureLabel(this, QStringLiteral("wavesDiagram"), tr("Wave diagram"));
  auto* figures = new QSplitter(Qt::Vertical);
  figures->addWidget(trace_);
  figures->addWidget(diagram_);
  auto* sides = new QSplitter(Qt::Horizontal, this);
  sides->addWidget(scroll);
  sides->addWidget(figures);
  sides->setStretchFactor(1, 1);
  sides->setSizes({440, 840});
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(sides);

  ticker_ = new QTimer(this);
  // Ten ticks a second suit the one decimal shown: 2340 ms reads as 2.3 s.
  ticker_->setInterval(100);
  connect(ticker_, &QTimer::timeout, this, [this] {
    elapsed_->setText(tr("Running: %1 s").arg(QLocale().toString(clock_.elapsed() / 1000.0, 'f', 1)));
  });
  connect(run_, &QPushButton::clicked, this, &TWavesView::Run);
  connect(cancel_, &QPushButton::clicked, this, &TWavesView::Cancel);

  // Tab goes through the settings, the check boxes, Run and Cancel. FirstField and LastField
  // return the two ends of this chain, so a change to the order must be made there too.
  std::vector<QWidget*> order(settings_.begin(), settings_.end());
  order.insert(order.end(), {no_friction_, no_heat_, run_, cancel_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// A run still going holds only its own copies, but the program must not
// end under it.
TWavesView::~TWavesView() {
  // There is no flag until a run has passed its checks. It is set before the wait, which could
  // otherwise last as long as the simulation.
  if (stop_) stop_->store(true);
  WaitForBackgroundRuns();
}

QWidget* TWavesView::FirstField() const { return settings_.front(); }
QWidget* TWavesView::LastField() const { return cancel_; }

// Copies all that a run needs out of the widgets, so that the background thread never has to read
// one.
TWavesAsk TWavesView::Ask() const {
  TWavesAsk ask;
  ask.inputs = design_();
  ask.separator = separator_;
  for (std::size_t i = 0; i < settings_.size(); ++i) ask.settings[i] = settings_[i]->text();
  ask.no_friction = no_friction_->isChecked();
  ask.no_heat_transfer = no_heat_->isChecked();
  return ask;
}

void TWavesView::Run() {
  if (running_) return;
  for (QLabel* message : messages_) ShowMessage(message, QString());
  ShowMessage(problem_, QString());
  TWavesStart start = StartWaves(Ask());
  if (!start.problem.isEmpty()) {
    // A problem about one setting is shown under its field; one without an option, such as a fault
    // in the design, goes to the general label.
    QLabel* beside = problem_;
    for (std::size_t i = 0; i < kWaveSettings.size(); ++i) {
      if (!start.option.empty() && kWaveSettings[i].option == start.option) beside = messages_[i];
    }
    ShowMessage(beside, start.problem);
    emit Finished();
    return;
  }
  // Held by both functions below: the background one fills it, and the other reads it afterwards.
  auto outcome = std::make_shared<TWavesOutcome>();
  // Each run gets a flag of its own. Were one flag reused, clearing it for a new run could revive
  // a cancelled one that had not looked at it yet.
  stop_ = std::make_shared<std::atomic<bool>>(false);
  start.settings.stop = stop_.get();
  const int run = ++runs_;
  running_ = true;
  // The settings hold only a bare pointer to the flag, so the function captures stop to keep it
  // alive, even after a newer run has replaced stop_. The last function touches widgets and must
  // run on the window's thread.
  StartBackgroundRun([start, outcome, stop = stop_] { *outcome = RunWaves(start); }, this, [this, run, outcome] {
    // Both tests are needed. If run 1 was cancelled and nothing followed, running_ is false; if
    // run 2 has started since, running_ is true again but 1 differs from 2.
    if (!running_ || run != runs_) return;  // cancelled
    running_ = false;
    Idle();
    Take(outcome);
  });
  run_->setEnabled(false);
  cancel_->setEnabled(true);
  progress_->setRange(0, 0);
  clock_.start();
  ticker_->start();
  elapsed_->setText(tr("Running…"));
}

void TWavesView::Cancel() {
  if (!running_) return;
  // The solver looks at the flag once a step, so the thread ends at once.
  stop_->store(true);
  // Cleared at once, without waiting for the thread, so that a new run can start right away.
  running_ = false;
  Idle();
  elapsed_->setText(tr("Cancelled; the plots show the last run that finished."));
  // The cancelled run's outcome is dropped when it arrives, so this is the only place that can
  // report its end.
  emit Finished();
}

// Undoes the busy look that Run sets up. It leaves running_ alone, which callers clear first.
void TWavesView::Idle() {
  ticker_->stop();
  progress_->setRange(0, 1);
  progress_->setValue(0);
  run_->setEnabled(true);
  cancel_->setEnabled(false);
}

void TWavesView::Take(const std::shared_ptr<TWavesOutcome>& outcome) {
  elapsed_->setText(tr("Finished in %1 s.").arg(QLocale().toString(clock_.elapsed() / 1000.0, 'f', 1)));
  if (!outcome->problem.isEmpty()) {
    ShowMessage(problem_, outcome->problem);
    emit Finished();
    return;
  }
  // Both plots are drawn before anything is moved, since they read the outcome's data. A failure
  // here leaves shown_ and the texts of the earlier run in place.
  try {
    trace_png_ = WavePlotBytes(outcome->trace, kShownFormat, TPaper::A4, ShownSize());
    diagram_png_ = WaveDiagramBytes(outcome->diagram, ShownSize());
  } catch (const Exception& failure) {
    ShowMessage(problem_, ToQString(failure.Message()));
    emit Finished();
    return;
  }
  // Moved rather than copied, as the background function has finished with it; from here on the
  // data is read through shown_.
  shown_ = std::move(*outcome);
  const QLocale locale;
  speeds_->setText(tr("Simulated mean sound speed %1 m/s, beside seb %2 m/s.")
                       .arg(locale.toString(shown_->run.mean_sound_speed, 'f', 1),
                            locale.toString(shown_->formula.seb, 'f', 1)));
  QStringList lines;
  for (const std::string& line : shown_->summary) lines << ToQString(line);
  summary_->setText(lines.join('\n'));
  ShowPlots();
  emit Finished();
}

void TWavesView::ShowPlots() {
  ShowPng(trace_, trace_png_);
  ShowPng(diagram_, diagram_png_);
}

// The labels hold pictures already scaled to their former size, so they are scaled anew from the
// kept bytes.
void TWavesView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowPlots();
}

}  // namespace zelvanor
