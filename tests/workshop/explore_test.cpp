// The Explore and Waves tabs against zelvanor-cli run on the same design:
// the sweep's values and files, the solve's answer put back into the
// Calculate, the refusals with the command line's own messages, and the
// simulated waves with their cancel.

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input_fields.h"
#include "engine/result_fields.h"
#include "tests/support/run_process.h"
#include "waves/wave_csv.h"
#include "tests/support/whole_file.h"
#include "tests/workshop/window_fixture.h"
#include "workshop/design_calculation.h"
#include "workshop/explore_view.h"
#include "workshop/waves_view.h"

namespace zelvanor {

// Drives the two views with typed texts and mouse clicks, then turns the same texts into command
// line arguments and compares values, messages and file bytes. Most tests go one way: set axes or
// settings, click, read the view, run the program and compare. The axis texts stay strings
// throughout, so both sides parse exactly what was typed, decimal commas included. The inputs that
// a run does not sweep or solve for are read from the window's design when the arguments are
// built, so a field has to be retyped before that. Sweeps and waves end with a Finished signal and
// need waiting for, while a solve's answer is read straight after its click.
struct TAxisTexts {
  QString name;
  QString from;
  QString to;
  QString step;
};

namespace {

// What the command line says after its name, on its first line.
QString Said(const std::string& err) {
  // Cutting this prefix leaves the bare message, which is what the window's labels show. A text
  // without a newline is taken whole, and one without the prefix is kept as it is.
  const std::string prefix = "zelvanor-cli: ";
  std::string line = err.substr(0, err.find('\n'));
  if (line.starts_with(prefix)) line.erase(0, prefix.size());
  return QString::fromStdString(line);
}

// Reads one JSON object from each line that is not empty, one line being one design. A line that
// does not parse becomes an empty object instead of vanishing, so the number of lines still counts
// designs.
std::vector<QJsonObject> JsonLines(const std::string& out) {
  std::vector<QJsonObject> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  }
  return lines;
}

// The number of a text with a decimal comma.
double Number(const QString& text) { return QString(text).replace(',', '.').toDouble(); }

}  // namespace

// The helpers come in two kinds: some act on the widgets, the others build the arguments for the
// same run. QVERIFY and QCOMPARE inside a helper mark the test as failed but return only from the
// helper, so the calling test runs on after such a failure.
class WorkshopExploreTest : public TWorkshopWindowTest {
  Q_OBJECT

 private:
  TExploreView* Explore() const { return window_->ExploreView(); }
  TWavesView* Waves() const { return window_->WavesView(); }

  // Fills one row of fields per axis, in order, the last being the inner axis of a grid. The grid
  // box follows the number of axes, so going back to a single axis also unticks what an earlier
  // grid left on.
  void SetAxes(const std::vector<TAxisTexts>& axes) {
    Explore()->Grid()->setChecked(axes.size() > 1);
    for (std::size_t i = 0; i < axes.size(); ++i) {
      const TExploreView::TAxisRow& row = Explore()->Axis(static_cast<int>(i));
      row.name->setCurrentText(axes[i].name);
      // A combo box that is not editable ignores a text missing from its list and keeps the old
      // choice. Without this check a misspelt name would sweep another input.
      QCOMPARE(row.name->currentText(), axes[i].name);
      Retype(row.from, axes[i].from);
      Retype(row.to, axes[i].to);
      Retype(row.step, axes[i].step);
    }
  }

  // Ticks exactly the named results and unticks the rest, so no choice of an earlier sweep stays
  // on. Items are matched by the name kept in their user data, not by the text they display. A
  // name missing from the list is passed over silently.
  void ChooseValues(const QStringList& values) {
    QListWidget* list = Explore()->Values();
    for (int i = 0; i < list->count(); ++i) {
      const QString name = list->item(i)->data(Qt::UserRole).toString();
      list->item(i)->setCheckState(values.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
  }

  // NAME=TEXT of the design's texts as the window holds them, but those
  // the run sweeps or solves for.
  std::vector<std::string> Fixed(const QStringList& taken) const {
    // The window's texts are written with decimal commas, so the command line has to be told to
    // read them that way.
    std::vector<std::string> arguments{"--separator", ","};
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
      const QString name = QString::fromUtf8(kInputFields[i].name.data(), kInputFields[i].name.size());
      // A run over egt leaves out seb as well, so the command line is not handed a fixed seb
      // beside the egt it sweeps.
      if (taken.contains(name) || (name == "seb" && taken.contains("egt"))) continue;
      arguments.push_back(name.toStdString() + "=" + window_->Design().inputs[i].toStdString());
    }
    return arguments;
  }

  // Each axis becomes NAME=FROM:TO:STEP, for example --sweep ford=5000:7000:250. The order of the
  // axes is kept because it decides which one runs fastest, and so the order of the rows.
  std::vector<std::string> SweepArguments(const std::vector<TAxisTexts>& axes) const {
    QStringList taken;
    for (const TAxisTexts& axis : axes) taken << axis.name;
    std::vector<std::string> arguments = Fixed(taken);
    for (const TAxisTexts& axis : axes) {
      arguments.push_back("--sweep");
      arguments.push_back((axis.name + "=" + axis.from + ":" + axis.to + ":" + axis.step).toStdString());
    }
    return arguments;
  }

  // Sweeps and waits for the sweep to end.
  void ClickSweep() {
    // The spy has to exist before the click, since a sweep may end within it.
    QSignalSpy finished(Explore(), &TExploreView::Finished);
    QTest::mouseClick(Explore()->SweepButton(), Qt::LeftButton);
    // Waiting for a signal that has already come would run into the two minute limit, so the wait
    // is skipped then. Refused ranges pass through here too, so they must also emit Finished.
    if (finished.isEmpty()) QVERIFY(finished.wait(120000));
    QVERIFY(!Explore()->Running());
  }

  // Waits for the simulation to finish.
  void WaitForWaves() {
    // To be called after the click on Run. If the run has already ended, or was refused and never
    // started, this returns at once; the caller checks what came of it.
    QSignalSpy finished(Waves(), &TWavesView::Finished);
    if (!Waves()->Running()) return;
    QVERIFY(finished.wait(120000));
  }

 private slots:
  // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
  // row that one adds. Renaming one of a pair without the other breaks the link.
  void sweepValuesAreTheCommandLines_data();
  void sweepValuesAreTheCommandLines();
  void solvedValueMeetsTheTarget_data();
  void solvedValueMeetsTheTarget();
  void solveRefusalIsTheCommandLines_data();
  void solveRefusalIsTheCommandLines();
  void refusedRangeKeepsTheLastPlot_data();
  void refusedRangeKeepsTheLastPlot();
  void stoppedSweepLeavesTheLastOne();
  void exportIsTheCommandLinesBytes_data();
  void exportIsTheCommandLinesBytes();
  void wavesAreTheCommandLines();
  void cancelledRunLeavesNoResult();
  void invalidDesignIsSaidAsTheDesignDockSaysIt();
  void badEngineSettingShowsItsMessage_data();
  void badEngineSettingShowsItsMessage();
};

void WorkshopExploreTest::sweepValuesAreTheCommandLines_data() {
  QTest::addColumn<QString>("design_field");
  QTest::addColumn<QString>("design_text");
  QTest::addColumn<std::vector<TAxisTexts>>("axes");
  QTest::addColumn<QStringList>("values");
  QTest::addColumn<bool>("map");
  // Qt Test compares the type of each value with its column's, so the counts below are written as
  // 9LL; a plain 9 would be an int and stop the test.
  QTest::addColumn<long long>("designs");
  QTest::newRow("speed, two lengths") << "d1" << "32" << std::vector<TAxisTexts>{{"ford", "5000", "7000", "250"}}
                                      << QStringList{"el", "er"} << false << 9LL;
  QTest::newRow("diffuser angle by a decimal comma")
      << "ksz" << "8" << std::vector<TAxisTexts>{{"dsz", "3", "4", "0,25"}} << QStringList{"el3"} << false << 5LL;
  // 500, 525 and 550 fit; the next would be 575, above 560, so there are three designs and TO
  // itself is not among them.
  QTest::newRow("step that does not reach TO")
      << "ford" << "6000" << std::vector<TAxisTexts>{{"seb", "500", "560", "25"}} << QStringList{"er"} << false << 3LL;
  QTest::newRow("gas temperature") << "d1" << "30" << std::vector<TAxisTexts>{{"egt", "400", "600", "50"}}
                                   << QStringList{"er", "el2"} << false << 5LL;
  // Three values of d1 times three of ford give nine designs.
  QTest::newRow("grid as a map") << "d1" << "30"
                                 << std::vector<TAxisTexts>{{"d1", "30", "34", "2"}, {"ford", "5000", "6000", "500"}}
                                 << QStringList{"er"} << true << 9LL;
  // Three values of l1 times five of ford give fifteen designs.
  QTest::newRow("grid as curves") << "szog" << "150"
                                  << std::vector<TAxisTexts>{{"l1", "8", "10", "1"}, {"ford", "5000", "6000", "250"}}
                                  << QStringList{"el"} << false << 15LL;
  // The five designs still count as rows, although some are refused. This is the one row of data
  // in which the test expects refusals.
  QTest::newRow("points without results")
      << "ford" << "6000" << std::vector<TAxisTexts>{{"d1", "80", "120", "10"}} << QStringList{"er"} << false << 5LL;
}

// Compares the table with the command line's JSON row by row, so both must list the designs in the
// same order. The design field is retyped first because the fixed arguments are read from the
// window's design later.
void WorkshopExploreTest::sweepValuesAreTheCommandLines() {
  QFETCH(QString, design_field);
  QFETCH(QString, design_text);
  QFETCH(std::vector<TAxisTexts>, axes);
  QFETCH(QStringList, values);
  QFETCH(bool, map);
  QFETCH(long long, designs);
  Retype(InputField(design_field.toLatin1().constData()), design_text);
  SetAxes(axes);
  ChooseValues(values);
  Explore()->MapOfGrid()->setChecked(map);
  ClickSweep();
  // The problem label's text goes into the failure message, so a refused sweep says why.
  QVERIFY2(Explore()->Problem()->isHidden(), qPrintable(Explore()->Problem()->text()));
  QVERIFY(Explore()->Shown() != nullptr);
  QVERIFY(!Explore()->Figure()->pixmap().isNull());

  std::vector<std::string> arguments = SweepArguments(axes);
  arguments.push_back("--json");
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  const std::vector<QJsonObject> lines = JsonLines(cli.out);
  // Refused designs have a line of their own too, so both counts must equal the number worked out
  // by hand in the data.
  QCOMPARE(static_cast<long long>(lines.size()), designs);
  const QAbstractItemModel* table = Explore()->Table()->model();
  QCOMPARE(static_cast<long long>(table->rowCount()), designs);
  // Columns: the swept inputs, the state, the results chosen.
  const int first_value = static_cast<int>(axes.size()) + 1;
  QCOMPARE(table->columnCount(), first_value + static_cast<int>(values.size()));
  // A design the Calculate refused is told apart in the state column.
  std::optional<QString> valid_state;
  bool some_refused = false;
  for (int r = 0; r < table->rowCount(); ++r) {
    const QJsonObject& line = lines[static_cast<std::size_t>(r)];
    const QJsonObject results = line["results"].toObject();
    for (int c = first_value; c < table->columnCount(); ++c) {
      // The result is looked up by the column's heading, so the columns may stand in another order
      // than the names chosen.
      const QString name = table->headerData(c, Qt::Horizontal).toString();
      QVERIFY(values.contains(name));
      // A result that the JSON lacks reads as an empty text, so the cell of a design without
      // results must be empty as well.
      QCOMPARE(table->index(r, c).data().toString(), results[name].toString());
    }
    const QString state = table->index(r, first_value - 1).data().toString();
    if (line["messages"].toArray().isEmpty()) {
      // The first valid row supplies the wording that the other valid rows must share, so the test
      // does not depend on the words or the language of the state column.
      if (!valid_state) valid_state = state;
      QCOMPARE(state, *valid_state);
    } else {
      some_refused = true;
      QVERIFY(!valid_state || state != *valid_state);
    }
  }
  QCOMPARE(some_refused, QString(QTest::currentDataTag()) == "points without results");
  // The swept values run FROM, FROM + STEP, ... as typed, the inner one fastest.
  const TAxisTexts& along = axes.back();
  // Whole steps from FROM to TO, plus one for FROM itself: 500 to 560 by 25 is 2.4 steps, so 3
  // values. The small addition keeps a quotient that should be whole, but came out a hair below,
  // from losing its last value.
  const long long along_count =
      static_cast<long long>(std::floor((Number(along.to) - Number(along.from)) / Number(along.step) + 1e-9)) + 1;
  for (int r = 0; r < table->rowCount(); ++r) {
    // The remainder starts the inner axis again for each outer value. With three speeds from 5000
    // by 500, row 4 has remainder 1 and must show 5500.
    const double expected = Number(along.from) + static_cast<double>(r % along_count) * Number(along.step);
    QCOMPARE(Number(table->index(r, static_cast<int>(axes.size()) - 1).data().toString()), expected);
  }
}

void WorkshopExploreTest::solvedValueMeetsTheTarget_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("target");
  QTest::newRow("speed for a resonance length") << "ford" << "er" << "1000";
  QTest::newRow("header length for its length") << "l1" << "el1" << "320";
  QTest::newRow("diffuser angle for its length") << "dsz" << "el3" << "300";
  QTest::newRow("target with a decimal comma") << "seb" << "er" << "1065,5";
}

// Checks the answer twice: by calculating the design with the value put in, which must hit the
// target, and against the command line's own answer.
void WorkshopExploreTest::solvedValueMeetsTheTarget() {
  QFETCH(QString, input);
  QFETCH(QString, result);
  QFETCH(QString, target);
  Explore()->SolveInput()->setCurrentText(input);
  Explore()->SolveResult()->setCurrentText(result);
  Retype(Explore()->SolveTarget(), target);
  QTest::mouseClick(Explore()->SolveButton(), Qt::LeftButton);
  const QString answer = Explore()->SolveAnswer()->text();
  QVERIFY2(answer.startsWith(input + " = "), qPrintable(answer));
  // Skips the name and the three characters of " = ", leaving the number exactly as displayed.
  const QString value = answer.mid(input.size() + 3);

  // The value found, typed into the design, makes the Calculate show the
  // target as the calculator rounds it, to tenths.
  TInputTexts texts;
  // Copies the window's inputs and replaces only the solved one, so the check needs no change to
  // the window's design.
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    texts[i] = window_->Design().inputs[i].toStdString();
    if (QLatin1String(kInputFields[i].name.data(), kInputFields[i].name.size()) == input) texts[i] = value.toStdString();
  }
  const TCalculation calculation = CalculateDesign(texts, U',');
  QVERIFY(calculation.Valid());
  // Finds the result's position by name, since result_texts runs parallel to kResultFields. The
  // search ends only on a match, so the result in the data must be a name from that table.
  std::size_t place = 0;
  while (QLatin1String(kResultFields[place].name.data(), kResultFields[place].name.size()) != result) ++place;
  // The target is rounded to tenths in the same way: 1065,5 becomes 10655 after multiplying by
  // ten, and 1065.5 again after dividing.
  QCOMPARE(Number(QString::fromStdString(calculation.result_texts[place])), std::round(Number(target) * 10) / 10);
  // The same answer as the command line's.
  std::vector<std::string> arguments = Fixed({input});
  arguments.insert(arguments.end(), {"--solve", input.toStdString(), "--for", (result + "=" + target).toStdString()});
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  QCOMPARE(cli.exit_code, 0);
  // The command line prints NAME=VALUE without spaces on its first line, so the window's number is
  // joined to the name again in that form. The digits must agree as text, not just in value.
  QCOMPARE(QString::fromStdString(cli.out.substr(0, cli.out.find('\n'))), input + "=" + value);
}

void WorkshopExploreTest::solveRefusalIsTheCommandLines_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("result");
  QTest::addColumn<QString>("target");
  QTest::newRow("out of reach") << "ford" << "er" << "99999";
  QTest::newRow("does not depend") << "l5" << "el1" << "300";
  QTest::newRow("not a number") << "ford" << "er" << "sok";
}

// A refusal appears in the same label as an answer would, in the command line's words and without
// a message box.
void WorkshopExploreTest::solveRefusalIsTheCommandLines() {
  QFETCH(QString, input);
  QFETCH(QString, result);
  QFETCH(QString, target);
  Explore()->SolveInput()->setCurrentText(input);
  Explore()->SolveResult()->setCurrentText(result);
  Retype(Explore()->SolveTarget(), target);
  QTest::mouseClick(Explore()->SolveButton(), Qt::LeftButton);
  std::vector<std::string> arguments = Fixed({input});
  arguments.insert(arguments.end(), {"--solve", input.toStdString(), "--for", (result + "=" + target).toStdString()});
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  QVERIFY(cli.exit_code != 0);
  QCOMPARE(Explore()->SolveAnswer()->text(), Said(cli.err));
  QVERIFY(boxes_->TakeSeen().empty());
}

// The last column tells where the message belongs: faults of one range go beside its axis row,
// while a choice of results that cannot be drawn together goes to the view's own line.
void WorkshopExploreTest::refusedRangeKeepsTheLastPlot_data() {
  QTest::addColumn<std::vector<TAxisTexts>>("axes");
  QTest::addColumn<QStringList>("values");
  QTest::addColumn<bool>("map");
  QTest::addColumn<int>("beside");  // the axis row, or -1 for the sweep's own line
  QTest::newRow("FROM above TO") << std::vector<TAxisTexts>{{"ford", "7000", "5000", "250"}} << QStringList{"er"}
                                 << false << 0;
  QTest::newRow("step of nothing") << std::vector<TAxisTexts>{{"ford", "5000", "7000", "0"}} << QStringList{"er"}
                                   << false << 0;
  // The separator is a comma here, so 3.5 is not a number.
  QTest::newRow("point for a comma") << std::vector<TAxisTexts>{{"dsz", "3.5", "4", "0,1"}} << QStringList{"er"}
                                     << false << 0;
  // 29900 divided by 0,01 gives 2990001 designs, about three times the sweep that the stop test is
  // able to start.
  QTest::newRow("too many designs") << std::vector<TAxisTexts>{{"ford", "100", "30000", "0,01"}} << QStringList{"er"}
                                    << false << 0;
  // 1901 speeds times 4001 angles make over seven million designs. The message is expected beside
  // the second axis.
  QTest::newRow("grid too large")
      << std::vector<TAxisTexts>{{"ford", "1000", "20000", "10"}, {"dsz", "1", "5", "0,001"}} << QStringList{"er"}
      << true << 1;
  QTest::newRow("same input twice")
      << std::vector<TAxisTexts>{{"ford", "5000", "6000", "500"}, {"ford", "5000", "6000", "500"}}
      << QStringList{"er"} << true << 1;
  QTest::newRow("egt below absolute zero") << std::vector<TAxisTexts>{{"egt", "-300", "100", "50"}}
                                           << QStringList{"er"} << false << 0;
  QTest::newRow("lengths with angles") << std::vector<TAxisTexts>{{"ford", "5000", "6000", "500"}}
                                       << QStringList{"el", "ebetad"} << false << -1;
  QTest::newRow("grid curves of two results")
      << std::vector<TAxisTexts>{{"d1", "30", "32", "1"}, {"ford", "5000", "6000", "500"}} << QStringList{"el", "er"}
      << false << -1;
}

// Makes a good sweep first, so that there is something to keep, then a refused one, then a good
// one again to see the message and the mark go away.
void WorkshopExploreTest::refusedRangeKeepsTheLastPlot() {
  QFETCH(std::vector<TAxisTexts>, axes);
  QFETCH(QStringList, values);
  QFETCH(bool, map);
  QFETCH(int, beside);
  SetAxes({{"ford", "5000", "6000", "500"}});
  ChooseValues({"er"});
  ClickSweep();
  QVERIFY(Explore()->Shown() != nullptr);
  // A copy of the text, to be compared after the refused sweep whatever object the view holds by
  // then.
  const std::string good = Explore()->Shown()->csv;
  // A pixmap's cache key changes when its contents are replaced, so an equal key later shows that
  // the picture was not drawn again.
  const qint64 picture = Explore()->Figure()->pixmap().cacheKey();
  QVERIFY(Explore()->StaleMark()->isHidden());

  SetAxes(axes);
  ChooseValues(values);
  Explore()->MapOfGrid()->setChecked(map);
  ClickSweep();
  QLabel* message = beside >= 0 ? Explore()->Axis(beside).message : Explore()->Problem();
  QVERIFY(!message->isHidden());
  std::vector<std::string> arguments = SweepArguments(axes);
  QStringList names = values;
  // A picture is asked for as well, because some refusals concern only the drawing, such as two
  // results over a grid of curves.
  arguments.insert(arguments.end(), {"--plot-values", names.join(',').toStdString(), map ? "--map" : "--plot",
                                     files_->File(map ? "m.png" : "p.png")});
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  QCOMPARE(cli.exit_code, 64);
  QCOMPARE(message->text(), Said(cli.err));
  // The last good sweep stands, said to be stale; no box opened.
  QVERIFY(!Explore()->StaleMark()->isHidden());
  QCOMPARE(Explore()->Shown()->csv, good);
  QCOMPARE(Explore()->Figure()->pixmap().cacheKey(), picture);
  QVERIFY(boxes_->TakeSeen().empty());
  // A good range again clears the message and the mark.
  SetAxes({{"ford", "5000", "6000", "250"}});
  ChooseValues({"er"});
  ClickSweep();
  QVERIFY(message->isHidden());
  QVERIFY(Explore()->StaleMark()->isHidden());
  // Five rows for a step of 250, where the first sweep with its step of 500 had three, so the
  // table cannot be the old one.
  QCOMPARE(Explore()->Table()->model()->rowCount(), 5);
}

void WorkshopExploreTest::stoppedSweepLeavesTheLastOne() {
  SetAxes({{"ford", "5000", "6000", "500"}});
  ChooseValues({"er"});
  ClickSweep();
  // Holding the pointer keeps the first sweep alive, so the comparison after the stop is one of
  // identity: the view must still show this very object.
  const std::shared_ptr<const TExploreSweep> first = Explore()->Shown();
  QVERIFY(first != nullptr);
  // A million designs take seconds; the stop comes long before.
  SetAxes({{"ford", "100", "30000", "0,03"}});
  // The click is made here and not through ClickSweep, which would wait for the end of the sweep.
  QSignalSpy finished(Explore(), &TExploreView::Finished);
  QTest::mouseClick(Explore()->SweepButton(), Qt::LeftButton);
  QVERIFY(Explore()->Running());
  QVERIFY(!Explore()->SweepButton()->isEnabled());
  QVERIFY(Explore()->Progress()->isVisibleTo(Explore()));
  // 29900 divided by 0,03 is 996666.67, so 996666 whole steps and the starting value make 996667
  // designs.
  QCOMPARE(Explore()->Progress()->maximum(), 996667);
  QTest::mouseClick(Explore()->StopButton(), Qt::LeftButton);
  // Nothing has run the event loop since the click, so the stop itself must have emitted Finished,
  // and just once.
  QCOMPARE(finished.size(), 1);
  QVERIFY(!Explore()->Running());
  QVERIFY(Explore()->SweepButton()->isEnabled());
  QVERIFY(!Explore()->Progress()->isVisibleTo(Explore()));
  QCOMPARE(Explore()->Shown(), first);
  QVERIFY(!Explore()->StaleMark()->isHidden());
  // The next sweep shows its own designs, not the stopped one's.
  SetAxes({{"ford", "5000", "6000", "250"}});
  ClickSweep();
  QCOMPARE(Explore()->Table()->model()->rowCount(), 5);
  QVERIFY(Explore()->StaleMark()->isHidden());
}

void WorkshopExploreTest::exportIsTheCommandLinesBytes_data() {
  QTest::addColumn<std::vector<TAxisTexts>>("axes");
  QTest::addColumn<QStringList>("values");
  QTest::addColumn<bool>("map");
  QTest::addColumn<QString>("file");
  const std::vector<TAxisTexts> one{{"ford", "5000", "8000", "100"}};
  const std::vector<TAxisTexts> grid{{"d3", "2", "3", "0,25"}, {"ford", "5000", "8000", "500"}};
  QTest::newRow("plot as PNG") << one << QStringList{"el", "er"} << false << "plot.png";
  QTest::newRow("plot as SVG") << one << QStringList{"el", "er"} << false << "plot.svg";
  QTest::newRow("values as CSV") << one << QStringList{"el"} << false << "values.csv";
  QTest::newRow("map as PNG") << grid << QStringList{"er"} << true << "map.png";
  QTest::newRow("map as SVG") << grid << QStringList{"er"} << true << "map.svg";
  QTest::newRow("grid's curves as PNG") << grid << QStringList{"er"} << false << "curves.png";
  QTest::newRow("map as PDF, refused") << grid << QStringList{"er"} << true << "map.pdf";
}

// Both sides write the same kind of file under different names, and the bytes must match. A map as
// PDF takes a path of its own, since both sides must refuse it.
void WorkshopExploreTest::exportIsTheCommandLinesBytes() {
  QFETCH(std::vector<TAxisTexts>, axes);
  QFETCH(QStringList, values);
  QFETCH(bool, map);
  QFETCH(QString, file);
  SetAxes(axes);
  ChooseValues(values);
  Explore()->MapOfGrid()->setChecked(map);
  ClickSweep();
  QVERIFY(Explore()->Shown() != nullptr);
  const std::string ours = files_->File("window-" + file.toStdString());
  const std::string theirs = files_->File("cli-" + file.toStdString());
  // Export returns an empty text on success and the message otherwise. The refused case is left
  // for later, when the command line's message is there to compare with.
  if (!(file.endsWith(".pdf") && map)) QCOMPARE(Explore()->Export(QString::fromStdString(ours)), QString());
  std::vector<std::string> arguments = SweepArguments(axes);
  TChildSetup setup;
  // The command line writes a sweep's values to standard output, so for a CSV that output is sent
  // to the file and no plot option is given.
  if (file.endsWith(".csv")) {
    setup.standard_output = TChildSetup::Output::kFile;
    setup.output_file = theirs;
  } else {
    QStringList names = values;
    arguments.insert(arguments.end(),
                     {"--plot-values", names.join(',').toStdString(), map ? "--map" : "--plot", theirs});
  }
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments, setup);
  if (file.endsWith(".pdf") && map) {
    // A map has no PDF: refused as the command line refuses it, nothing written.
    QCOMPARE(cli.exit_code, 64);
    // The message names the file, and the two sides were given different paths, so the command
    // line's path is exchanged for the window's before comparing.
    QCOMPARE(Explore()->Export(QString::fromStdString(ours)), Said(cli.err).replace(QString::fromStdString(theirs),
                                                                                      QString::fromStdString(ours)));
    QVERIFY(!std::filesystem::exists(ours));
    return;
  }
  QVERIFY2(cli.exit_code == 0, cli.err.c_str());
  const std::string cli_bytes = ReadWholeFile(theirs);
  // Two empty texts would be equal, so the reference must hold something before the comparison
  // means anything.
  QVERIFY(!cli_bytes.empty());
  QVERIFY(ReadWholeFile(ours) == cli_bytes);
}

void WorkshopExploreTest::wavesAreTheCommandLines() {
  Retype(InputField("ford"), "7000");
  // A coarse, short run: the same through both.
  Retype(Waves()->findChild<QLineEdit*>("cell-size"), "8");
  Retype(Waves()->findChild<QLineEdit*>("wave-cycles"), "3");
  Retype(Waves()->findChild<QLineEdit*>("bore"), "56,5");
  Waves()->NoHeatTransfer()->setChecked(true);
  QTest::mouseClick(Waves()->RunButton(), Qt::LeftButton);
  QVERIFY(Waves()->Running());
  // A maximum of 0 is how a Qt progress bar shows that it is busy with no known end.
  QVERIFY(Waves()->Progress()->maximum() == 0);  // busy
  WaitForWaves();
  QVERIFY2(Waves()->Problem()->isHidden(), qPrintable(Waves()->Problem()->text()));
  QVERIFY(Waves()->Shown().has_value());
  QVERIFY(!Waves()->Trace()->pixmap().isNull());
  QVERIFY(!Waves()->Diagram()->pixmap().isNull());

  const std::string csv = files_->File("waves.csv");
  // Nothing is swept or solved for, so all the design's inputs are passed on.
  std::vector<std::string> arguments = Fixed({});
  arguments.insert(arguments.end(), {"--waves", csv, "--cell-size", "8", "--wave-cycles", "3", "--bore", "56,5",
                                     "--no-heat-transfer"});
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  QVERIFY2(cli.exit_code == 0, cli.err.c_str());
  const std::string theirs = ReadWholeFile(csv);
  QCOMPARE(Waves()->Shown()->csv, theirs);
  // The plotted port pressure is the file's, sample by sample, read from
  // the file this Hungarian run wrote: its numbers have points whatever the
  // locale, between the commas of the CSV.
  std::istringstream in(theirs);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and those starting with # are skipped; the first line left is the header and the
    // others are samples.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    if (header.empty()) {
      header = cells;
    } else {
      rows.push_back(cells);
    }
  }
  // The column is found by the word in its heading, not by a fixed position. Running past the last
  // heading means there is none, which the check below catches.
  std::size_t port = 0;
  while (port < header.size() && header[port].find("port") == std::string::npos) ++port;
  QVERIFY(port < header.size());
  const TWaveCurve& plotted = Waves()->Shown()->trace.curves.front();
  QCOMPARE(plotted.y.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Splitting drops an empty last cell, so the count is checked before the row is indexed.
    QCOMPARE(rows[i].size(), header.size());
    bool read = false;
    const double kpa = QByteArray::fromStdString(rows[i][port]).toDouble(&read);  // always a point
    QVERIFY2(read, rows[i][port].c_str());
    // The file has kPa to four decimals.
    QVERIFY(header[port].find("kpa") != std::string::npos);
    // Rounding to four decimals moves a value by at most 0.00005. The second term, about 0.0000001
    // at 100 kPa, leaves room for floating point error. A plotted 101.32504 passes against
    // 101.3250, while 101.3251 does not.
    QVERIFY2(std::abs(plotted.y[i] - kpa) <= 0.5e-4 + 1e-9 * std::abs(kpa),
             qPrintable(QString("sample %1: %2 against %3").arg(i).arg(plotted.y[i], 0, 'g', 12).arg(kpa)));
  }
  // The sound speed beside seb and the model's limit are said.
  QVERIFY(Waves()->findChild<QLabel*>("wavesSoundSpeed")->text().contains("540"));
  QVERIFY(Waves()->Summary()->text().contains(Waves()->findChild<QLabel*>("wavesTransferNote")->text()));
  QVERIFY(Waves()->findChild<QLabel*>("wavesTransferNote")->isVisibleTo(Waves()));
}

void WorkshopExploreTest::cancelledRunLeavesNoResult() {
  // The default settings take far longer than the cancel does.
  Retype(Waves()->findChild<QLineEdit*>("cell-size"), "0,5");
  QTest::mouseClick(Waves()->RunButton(), Qt::LeftButton);
  QVERIFY(Waves()->Running());
  QVERIFY(!Waves()->RunButton()->isEnabled());
  // Runs the event loop for a moment, so that the cancel meets a run already under way.
  QTest::qWait(50);
  QTest::mouseClick(Waves()->CancelButton(), Qt::LeftButton);
  QVERIFY(!Waves()->Running());
  QVERIFY(Waves()->RunButton()->isEnabled());
  QVERIFY(!Waves()->CancelButton()->isEnabled());
  // Any maximum but 0 ends the busy display.
  QCOMPARE(Waves()->Progress()->maximum(), 1);
  QVERIFY(!Waves()->Shown().has_value());
  // A short run after it shows its own result, not the cancelled one's.
  Retype(Waves()->findChild<QLineEdit*>("cell-size"), "10");
  Retype(Waves()->findChild<QLineEdit*>("wave-cycles"), "1");
  QTest::mouseClick(Waves()->RunButton(), Qt::LeftButton);
  WaitForWaves();
  QVERIFY(Waves()->Shown().has_value());
  // The single revolution typed for the second run identifies its result.
  QCOMPARE(Waves()->Shown()->run.cycles, 1);
}

// One bad input in the design must stop both a wave run and a solve for another input, each with a
// text in its own view and no message box.
void WorkshopExploreTest::invalidDesignIsSaidAsTheDesignDockSaysIt() {
  Retype(InputField("ford"), "50");
  auto* dock_message = window_->findChild<QLabel*>("ford_message");
  QVERIFY(dock_message && !dock_message->text().isEmpty());
  QTest::mouseClick(Waves()->RunButton(), Qt::LeftButton);
  // Checked straight after the click: the run must be refused before it starts, not end early.
  QVERIFY(!Waves()->Running());
  QCOMPARE(Waves()->Problem()->text(), dock_message->text());
  Explore()->SolveInput()->setCurrentText("d1");
  Retype(Explore()->SolveTarget(), "1000");
  QTest::mouseClick(Explore()->SolveButton(), Qt::LeftButton);
  QVERIFY(!Explore()->SolveAnswer()->text().isEmpty());
  QVERIFY(boxes_->TakeSeen().empty());
}

void WorkshopExploreTest::badEngineSettingShowsItsMessage_data() {
  // The settings come in pairs, and some faults need two: a port of 45 is too wide only for a bore
  // as small as 40. The message is expected beside the field named in the second column.
  QTest::addColumn<QStringList>("settings");  // option, text, ...
  QTest::addColumn<QString>("beside");
  QTest::newRow("not a number") << QStringList{"bore", "sok"} << "bore";
  QTest::newRow("above its range") << QStringList{"stroke", "300"} << "stroke";
  QTest::newRow("below its range") << QStringList{"ambient-temperature", "-50"} << "ambient-temperature";
  QTest::newRow("port wider than the bore") << QStringList{"bore", "40", "port-width", "45"} << "port-width";
  // Half the stroke is 50, so a rod of 45 is shorter than the crank's radius.
  QTest::newRow("rod too short") << QStringList{"stroke", "100", "rod", "45"} << "rod";
  QTest::newRow("revolutions in part") << QStringList{"wave-cycles", "2,5"} << "wave-cycles";
  QTest::newRow("cells too small") << QStringList{"cell-size", "0,1"} << "cell-size";
}

void WorkshopExploreTest::badEngineSettingShowsItsMessage() {
  QFETCH(QStringList, settings);
  QFETCH(QString, beside);
  std::vector<std::string> arguments = Fixed({});
  arguments.insert(arguments.end(), {"--waves", files_->File("w.csv")});
  // Each name serves twice, as the field's object name and as the option: the pair bore and sok is
  // typed into the field and also passed as --bore sok. Settings not listed keep their defaults on
  // both sides.
  for (qsizetype i = 0; i + 1 < settings.size(); i += 2) {
    Retype(Waves()->findChild<QLineEdit*>(settings[i]), settings[i + 1]);
    arguments.push_back("--" + settings[i].toStdString());
    arguments.push_back(settings[i + 1].toStdString());
  }
  QTest::mouseClick(Waves()->RunButton(), Qt::LeftButton);
  QVERIFY(!Waves()->Running());
  QLabel* message = Waves()->findChild<QLabel*>(beside + "_message");
  QVERIFY(message && !message->isHidden());
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  QCOMPARE(cli.exit_code, 64);
  QCOMPARE(message->text(), Said(cli.err));
  QVERIFY(boxes_->TakeSeen().empty());
}

}  // namespace zelvanor

// Makes a main function with a full application object, which widgets need. The moc file is
// included below because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same unit.
QTEST_MAIN(zelvanor::WorkshopExploreTest)
#include "explore_test.moc"
