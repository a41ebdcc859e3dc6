// The workshop window's nesting, on a thread of its own: the window keeps
// answering while it runs, a newer edit's nesting replaces an older one,
// the builder may end it early and keep its layout, and print and export
// wait for it and write zelvanor-cli's own bytes. The gap and the nesting's
// time are options like the others, kept in the design file.

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <set>

#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"
#include "tests/workshop/window_fixture.h"
#include "workshop/background_nesting.h"
#include "workshop/options_dock.h"
#include "workshop/pages_view.h"

using namespace zelvanor;

namespace {

// Ten bends cut into parts of at most 200 mm, onto small sheets: some
// 27 parts whose nesting takes seconds.
TWorkshopDesign LongNesting(TWorkshopDesign design, const QString& stock = QStringLiteral("600x600")) {
  design.options[kThicknessOption] = QStringLiteral("1,5");
  design.options[kSeamOption] = QStringLiteral("5");
  design.options[kMaxPartOption] = QStringLiteral("200x200");
  design.options[kStockOption] = stock;
  design.route.clear();
  for (int bend = 0; bend < 10; ++bend) {
    design.route.push_back({QString::number(120 + 115 * bend), QString::number(12 + bend % 3 * 4),
                            QString::number(bend % 2 ? 30 : 0)});
  }
  return design;
}

// The same design as zelvanor-cli's options, with a decimal point.
std::vector<std::string> LongNestingArguments(const std::string& stock = "600x600") {
  std::vector<std::string> arguments{"--separator", ".",   "--sheet",   "1.5", "--seam",
                                     "5",           "--max-part", "200x200", "--stock", stock};
  for (int bend = 0; bend < 10; ++bend) {
    arguments.insert(arguments.end(), {"--bend", std::to_string(120 + 115 * bend) + ":" +
                                                     std::to_string(12 + bend % 3 * 4) + ":" +
                                                     std::to_string(bend % 2 ? 30 : 0)});
  }
  return arguments;
}

// Every part of the model on exactly one sheet.
bool EveryPartOnce(const TChamberModel& model) {
  std::multiset<int> placed;
  for (const TStockSheet& sheet : model.stock_sheets) {
    for (const TNestedPart& part : sheet.parts) placed.insert(part.part);
  }
  if (placed.size() != model.parts.size()) return false;
  for (int i = 0; i < static_cast<int>(model.parts.size()); ++i) {
    if (placed.count(i) != 1) return false;
  }
  return true;
}

}  // namespace

class WorkshopNestingTest : public TWorkshopWindowTest {
  Q_OBJECT

 private slots:
  void theWindowAnswersWhileALongNestingRunsAndShowsIt();
  void aNewerEditsNestingReplacesTheOlder();
  void stoppingEarlyKeepsALayout();
  void aPartThatFitsNoSheetIsRefusedAtOnce();
  void exportWaitsForTheNestingAndWritesTheCommandLinesBytes();
  void cancellingTheWaitWritesNothing();
  void closingTheWindowStopsTheNesting();
  void theGapAndTheTimeAreOptionsKeptInTheDesignFile();
};

void WorkshopNestingTest::theWindowAnswersWhileALongNestingRunsAndShowsIt() {
  window_->Edit(LongNesting(window_->Design()), QStringLiteral("long"), -1);
  // The chamber and its parts are drawn at once; the nesting is yet to come.
  const std::shared_ptr<const TDrawnDesign> pending = window_->Drawn();
  QVERIFY(pending && !window_->DrawingsStale());
  QVERIFY(pending->NestingPending());
  QVERIFY(window_->Nesting()->Running());
  QVERIFY(!pending->model.parts.empty());
  window_->Views()->setCurrentWidget(window_->PagesView());
  const int pending_pages = window_->PagesView()->List()->count();
  QCOMPARE(pending_pages, static_cast<int>(pending->Book().pages.size()));

  // Timers fire and the status bar tells of the nesting, all while it runs:
  // the window's own thread is free.
  int ticks = 0;
  QTimer ticker;
  connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(10);
  // "pass 1 of 3, 4 of 27 placed, … 1,2 s", in the window's language.
  const QRegularExpression told(
      QStringLiteral("\\b[1-3]\\D+3\\b.*\\b\\d+\\D+%1\\b.*\\d,\\d").arg(pending->model.parts.size()));
  QVERIFY2(QTest::qWaitFor(
               [&] {
                 return window_->NestingStatus()->isVisible() && told.match(window_->NestingStatus()->text()).hasMatch();
               },
               30000),
           qPrintable(window_->NestingStatus()->text()));
  QVERIFY(window_->Nesting()->Running());
  QVERIFY(ticks > 0);
  QVERIFY(window_->StopNestingButton()->isVisible() && window_->StopNestingButton()->isEnabled());
  QVERIFY(!window_->StopNestingButton()->accessibleName().isEmpty());
  // An edit made meanwhile is taken at once, as any edit is.
  Retype(InputField("ford"), QStringLiteral("6100"));
  const std::shared_ptr<const TDrawnDesign> repending = window_->Drawn();
  QCOMPARE(static_cast<double>(repending->model.state.inputs.ford), 6100.0);
  const int repending_pages = static_cast<int>(repending->Book().pages.size());

  QVERIFY(WaitForNesting());
  const std::shared_ptr<const TDrawnDesign> nested = window_->Drawn();
  QVERIFY(!nested->NestingPending());
  QCOMPARE(static_cast<double>(nested->model.state.inputs.ford), 6100.0);
  QVERIFY(EveryPartOnce(nested->model));
  // The pages now end with a page for each sheet.
  QCOMPARE(window_->PagesView()->List()->count(),
           repending_pages + static_cast<int>(nested->model.stock_sheets.size()));
  QVERIFY(!window_->NestingStatus()->isVisible());
  QVERIFY(!window_->StopNestingButton()->isVisible());
}

void WorkshopNestingTest::aNewerEditsNestingReplacesTheOlder() {
  QSignalSpy nested(window_->Nesting(), &TBackgroundNesting::Nested);
  window_->Edit(LongNesting(window_->Design()), QStringLiteral("first"), -1);
  QVERIFY(window_->Nesting()->Running());
  const std::shared_ptr<const TDrawnDesign> first = window_->Drawn();
  // Sheets half as high: the same parts need more of them.
  window_->Edit(LongNesting(window_->Design(), QStringLiteral("600x300")), QStringLiteral("second"), -1);
  const std::shared_ptr<const TDrawnDesign> second = window_->Drawn();
  QVERIFY(second != first);
  QVERIFY(WaitForNesting());
  // Only the last edit's nesting was told; the first never showed.
  QCOMPARE(nested.count(), 1);
  const TChamberModel& model = window_->Drawn()->model;
  QVERIFY(model.options.stock.has_value());
  QCOMPARE(model.options.stock->height, 300.0);
  QVERIFY(EveryPartOnce(model));
  // Each sheet holds parts whose true areas fit a 600 × 300 sheet.
  double area = 0;
  for (const TFlatPart& part : model.parts) area += OutlineArea(part.cut);
  QVERIFY(static_cast<double>(model.stock_sheets.size()) >= area / (600.0 * 300.0));
  window_->Views()->setCurrentWidget(window_->PagesView());
  QCOMPARE(window_->PagesView()->List()->count(), static_cast<int>(window_->Drawn()->Book().pages.size()));
}

void WorkshopNestingTest::stoppingEarlyKeepsALayout() {
  // A time the test will not wait for: only the button ends it.
  TWorkshopDesign design = LongNesting(window_->Design());
  design.options[kNestSecondsOption] = QStringLiteral("3600");
  window_->Edit(design, QStringLiteral("long"), -1);
  QVERIFY(QTest::qWaitFor([this] { return window_->StopNestingButton()->isVisible(); }, 30000));
  QTest::mouseClick(window_->StopNestingButton(), Qt::LeftButton);
  QVERIFY(!window_->StopNestingButton()->isEnabled());
  QVERIFY(WaitForNesting());
  const std::shared_ptr<const TDrawnDesign> nested = window_->Drawn();
  QVERIFY(!nested->NestingPending());
  QVERIFY(!window_->DrawingsStale());
  QVERIFY(!nested->model.stock_sheets.empty());
  QVERIFY(EveryPartOnce(nested->model));
}

void WorkshopNestingTest::aPartThatFitsNoSheetIsRefusedAtOnce() {
  window_->Edit(LongNesting(window_->Design()), QStringLiteral("long"), -1);
  QVERIFY(WaitForNesting());
  const std::shared_ptr<const TDrawnDesign> good = window_->Drawn();
  // A 200 mm part does not fit a sheet of 150 mm in any turn.
  window_->Edit(LongNesting(window_->Design(), QStringLiteral("150x150")), QStringLiteral("small"), -1);
  QVERIFY(window_->DrawingsStale());
  QVERIFY2(window_->DrawingsProblem().contains(QStringLiteral("150")), qPrintable(window_->DrawingsProblem()));
  QVERIFY(!window_->Nesting()->Running());
  QCOMPARE(window_->Drawn(), good);
  QVERIFY(window_->StaleBanner()->isVisibleTo(window_.get()));
  QVERIFY(window_->StaleBanner()->text().contains(window_->DrawingsProblem()));
}

void WorkshopNestingTest::exportWaitsForTheNestingAndWritesTheCommandLinesBytes() {
  // Time enough for every pass here and on the command line alike.
  TWorkshopDesign design = LongNesting(window_->Design());
  design.options[kNestSecondsOption] = QStringLiteral("3600");
  window_->Edit(design, QStringLiteral("long"), -1);
  QVERIFY(window_->Nesting()->Running());
  // The cut list needs no nesting: it is written at once, from the parts
  // already drawn, and the nesting goes on.
  const std::string list = files_->File("window-cut.csv");
  QVERIFY(window_->Export(TModelOutput::CutList, QString::fromStdString(list)));
  QVERIFY(window_->Nesting()->Running());
  std::vector<std::string> cut_list = LongNestingArguments();
  cut_list.insert(cut_list.end(), {"--cut-list", files_->File("cli-cut.csv")});
  QVERIFY(RunProcess(ZELVANOR_CLI, cut_list).exit_code == 0);
  QVERIFY(ReadWholeFile(list) == ReadWholeFile(files_->File("cli-cut.csv")));
  for (const auto& [output, flag, name] : {std::tuple{TModelOutput::Svg, "--svg", "parts.svg"},
                                           std::tuple{TModelOutput::Dxf, "--dxf", "parts.dxf"}}) {
    const std::string ours = files_->File(std::string("window-") + name);
    QVERIFY(window_->Export(output, QString::fromStdString(ours)));
    QVERIFY(!window_->Nesting()->Running());
    QVERIFY(!window_->Drawn()->NestingPending());
    std::vector<std::string> arguments = LongNestingArguments();
    arguments.insert(arguments.end(), {"--nest-seconds", "3600"});
    const std::string theirs = files_->File(std::string("cli-") + name);
    arguments.insert(arguments.end(), {flag, theirs});
    const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
    QVERIFY2(cli.exit_code == 0, cli.err.c_str());
    const std::string bytes = ReadWholeFile(theirs);
    QVERIFY(!bytes.empty());
    QVERIFY2(ReadWholeFile(ours) == bytes, name);
  }
  QVERIFY(boxes_->TakeSeen().empty());
}

void WorkshopNestingTest::cancellingTheWaitWritesNothing() {
  TWorkshopDesign design = LongNesting(window_->Design());
  design.options[kNestSecondsOption] = QStringLiteral("3600");
  window_->Edit(design, QStringLiteral("long"), -1);
  bool seen = false;
  // The builder presses its Cancel button.
  QTimer::singleShot(300, [&seen] {
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen = dialog->objectName() == QStringLiteral("NestingWaitDialog") && !dialog->labelText().isEmpty();
    if (auto* cancel = dialog->findChild<QPushButton*>()) cancel->click();
  });
  const QString path = QString::fromStdString(files_->File("chamber.pdf"));
  QVERIFY(!window_->Export(TModelOutput::Pdf, path));
  QVERIFY(seen);
  QVERIFY(!QFile::exists(path));
  QVERIFY(boxes_->TakeSeen().empty());
  // The nesting goes on, for the pages.
  QVERIFY(window_->Nesting()->Running());
  QVERIFY(!window_->FileMessage().isEmpty());
}

void WorkshopNestingTest::closingTheWindowStopsTheNesting() {
  TWorkshopDesign design = LongNesting(window_->Design());
  design.options[kNestSecondsOption] = QStringLiteral("3600");
  window_->Edit(design, QStringLiteral("long"), -1);
  QVERIFY(window_->Nesting()->Running());
  window_->UndoStack().setClean();
  QVERIFY(window_->close());
  QVERIFY(!window_->Nesting()->Running());
  // Its thread ends at its next placement, which the window's end waits for.
  window_.reset();
}

void WorkshopNestingTest::theGapAndTheTimeAreOptionsKeptInTheDesignFile() {
  auto* gap = qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kGapOption));
  auto* seconds = qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kNestSecondsOption));
  QVERIFY(gap && seconds);
  QCOMPARE(gap->text(), QStringLiteral("10"));
  QCOMPARE(seconds->text(), QStringLiteral("10"));
  QVERIFY(!gap->accessibleName().isEmpty() && !seconds->accessibleName().isEmpty());
  // What the command line refuses, the field refuses.
  Retype(gap, QStringLiteral("101"));
  QVERIFY(window_->OptionsDock()->findChild<QLabel*>(QStringLiteral("gap_message"))->isVisibleTo(window_.get()));
  Retype(seconds, QStringLiteral("0"));
  QVERIFY(window_->OptionsDock()->findChild<QLabel*>(QStringLiteral("nest_seconds_message"))->isVisibleTo(window_.get()));
  QVERIFY(window_->DrawingsStale());
  Retype(gap, QStringLiteral("3,5"));
  Retype(seconds, QStringLiteral("30"));
  QVERIFY(!window_->DrawingsStale());
  // Undone like any other field.
  Retype(gap, QStringLiteral("7"));
  window_->UndoStack().undo();
  QCOMPARE(gap->text(), QStringLiteral("3,5"));

  TWorkshopDesign design = LongNesting(window_->Design());
  window_->Edit(design, QStringLiteral("stock"), -1);
  const QString path = QString::fromStdString(files_->File("tuned.json"));
  QVERIFY(window_->SaveDesign(path));
  const QJsonObject options =
      QJsonDocument::fromJson(QByteArray::fromStdString(ReadWholeFile(path.toStdString()))).object()["options"].toObject();
  QCOMPARE(options["gap_mm"].toDouble(), 3.5);
  QCOMPARE(options["nest_seconds"].toDouble(), 30.0);

  // The command line draws the file as the window does, with its gap.
  const std::string ours = files_->File("window.svg");
  QVERIFY(window_->Export(TModelOutput::Svg, QString::fromStdString(ours)));
  const std::string theirs = files_->File("cli.svg");
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, {"--separator", ",", "--design", path.toStdString(), "--svg", theirs});
  QVERIFY2(cli.exit_code == 0, cli.err.c_str());
  QVERIFY(ReadWholeFile(ours) == ReadWholeFile(theirs));
  std::vector<std::string> plain = LongNestingArguments();
  plain.insert(plain.end(), {"--gap", "3.5", "--nest-seconds", "30", "--svg", files_->File("plain.svg")});
  QVERIFY(RunProcess(ZELVANOR_CLI, plain).exit_code == 0);
  QVERIFY(ReadWholeFile(theirs) == ReadWholeFile(files_->File("plain.svg")));

  // Opened again, the fields hold the file's values.
  Retype(gap, QStringLiteral("10"));
  window_->UndoStack().setClean();
  QVERIFY(window_->OpenDesign(path));
  QCOMPARE(gap->text(), QStringLiteral("3,5"));
  QCOMPARE(seconds->text(), QStringLiteral("30"));
  window_->UndoStack().setClean();
}

QTEST_MAIN(WorkshopNestingTest)
#include "nesting_test.moc"
