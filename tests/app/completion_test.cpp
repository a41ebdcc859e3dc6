// Bash completion of zelvanor-cli as the build writes it, run in a real bash
// against the built driver: the ten input fields as NAME=, each once, the
// options the driver takes, file names after an option that takes a FILE,
// and the values of the options with a fixed list, which the driver accepts.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "engine/input_fields.h"
#include "engine/result_fields.h"

using namespace zelvanor;

namespace {

// The completions bash offers for the words typed so far; the last word is
// the one being completed.
QStringList Complete(const QStringList& words, const QString& folder = QString()) {
  QString script = QStringLiteral("source '%1'\nCOMP_WORDS=('%2'").arg(ZELVANOR_COMPLETION, ZELVANOR_CLI_EXECUTABLE);
  for (const QString& word : words) script += QStringLiteral(" '%1'").arg(word);
  script += QStringLiteral(")\nCOMP_CWORD=%1\n_zelvanor_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n").arg(words.size());
  QProcess bash;
  if (!folder.isEmpty()) bash.setWorkingDirectory(folder);
  bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
  if (!bash.waitForFinished(30000) || bash.exitCode() != 0) return {QStringLiteral("bash failed")};
  QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  offered.sort();
  return offered;
}

int RunCli(const QStringList& arguments) {
  QProcess cli;
  cli.start(QStringLiteral(ZELVANOR_CLI_EXECUTABLE), arguments);
  if (!cli.waitForFinished(30000)) return -1;
  return cli.exitCode();
}

}  // namespace

class CompletionTest : public QObject {
  Q_OBJECT

 private slots:
  // The words typed, the last one being completed, and what bash offers, in
  // a folder holding kipufogo.txt, kipufogo.csv, kipufogo.route,
  // kipufogo.json and the folder kipufogok.
  void offered_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("offered");
    const auto row = [](const char* name, QStringList typed, QStringList offered) {
      offered.sort();
      QTest::newRow(name) << typed << offered;
    };
    row("field names", {"l"}, {"l1=", "l5="});
    row("result names", {"--for", "el"}, {"el1=", "el2=", "el3=", "el4=", "el5=", "el="});
    row("sweep: fields", {"--sweep", "d"}, {"d1=", "d3=", "d5=", "dsz="});
    row("sweep: the value's form and range", {"--sweep", "ford="}, {"ford=FROM:TO:STEP", "(ford: 100 to 30000)"});
    row("sweep: a range that follows d3", {"--sweep", "d5="}, {"d5=FROM:TO:STEP", "(d5: 0.1 to 2.4)"});
    row("sweep: a field set is not swept", {"d1=40", "--sweep", "d"}, {"d3=", "d5=", "dsz="});
    row("sweep: a field swept is not swept again", {"--sweep", "d3=2:3:0.5", "--sweep", "d"}, {"d1=", "d5=", "dsz="});
    row("sweep: a field swept is not set", {"--sweep=dsz=2:4:1", "d"}, {"d1=", "d3=", "d5="});
    row("a field set is not set again", {"d3=2.5", "d"}, {"d1=", "d5=", "dsz="});
    row("paper", {"--paper", "A"}, {"A3", "A4"});
    row("units", {"--units", ""}, {"in", "mm"});
    row("seam side", {"--seam-side", "o"}, {"outside"});
    row("plot values, each once", {"--plot-values", "er,el"}, {"er,el1", "er,el2", "er,el3", "er,el4", "er,el5", "er,el"});
    row("reports", {"--from-report", "kip"}, {"kipufogo.txt", "kipufogok"});
    row("routes", {"--route", "kip"}, {"kipufogo.route", "kipufogo.txt", "kipufogok"});
    row("batches", {"--batch", "kip"}, {"kipufogo.csv", "kipufogok"});
    row("an output takes any name", {"--geometry", "kip"},
        {"kipufogo.csv", "kipufogo.json", "kipufogo.route", "kipufogo.txt", "kipufogok"});
    row("an option given is not offered again", {"--json", "--js"}, {});
  }

  void offered() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, offered);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const char* name : {"kipufogo.txt", "kipufogo.csv", "kipufogo.route", "kipufogo.json"}) {
      QFile file(work.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(work.path()).mkdir("kipufogok"));
    QCOMPARE(Complete(typed, work.path()), offered);
  }

  // The sweep's hint names the range the driver holds the field to: its
  // bounds sweep, a step past them gives the window's message.
  void sweepHintsAreTheDriversRanges() {
    QCOMPARE(RunCli({"--sweep", "ford=100:30000:29900"}), 0);
    QCOMPARE(RunCli({"--sweep", "ford=99:100:1"}), 1);
  }

  void emptyWordOffersTheInputFields() {
    QStringList expected;
    for (const TInputField& field : kInputFields) {
      expected << QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())) + u'=';
    }
    expected.sort();
    QCOMPARE(Complete({QString()}), expected);
  }

  void aPrefixNarrowsTheFields() {
    QCOMPARE(Complete({QStringLiteral("d")}), (QStringList{"d1=", "d3=", "d5=", "dsz="}));
  }

  // Every option offered is one the driver takes: given alone with a value
  // where it needs one, or with the option it goes with, it is no usage
  // error.
  void optionsAreTheDriversOwn() {
    const QStringList offered = Complete({QStringLiteral("--")});
    for (const char* known : {"--json", "--report", "--separator", "--version", "--help", "--pdf", "--paper"}) {
      QVERIFY2(offered.contains(QString::fromLatin1(known)), known);
    }
    QCOMPARE(Complete({QStringLiteral("--js")}), QStringList{"--json"});
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const QString& option : offered) {
      if (option == "--from-report" || option == "--design") continue;  // needs a report or design to read
      QStringList arguments{option};
      if (option == "--separator") arguments << ",";
      if (option == "--paper") arguments << "A4";
      // The two go only together.
      if (option == "--solve")
        arguments << "ford"
                  << "--for"
                  << "er=1000";
      if (option == "--for")
        arguments << "er=1000"
                  << "--solve"
                  << "ford";
      if (option == "--batch") arguments << work.filePath("designs.csv");
      if (option == "--carry") arguments << "--batch" << work.filePath("designs.csv");
      if (option == "--egt") arguments << "600";
      if (option == "--gamma")
        arguments << "1.4"
                  << "--egt"
                  << "600";
      if (option == "--gas-constant")
        arguments << "300"
                  << "--egt"
                  << "600";
      const QStringList sweep{"--sweep", "ford=5000:6000:500"};
      const QStringList plot{"--plot", work.filePath("plot.svg")};
      if (option == "--sweep") arguments << "ford=5000:6000:500";
      if (option == "--plot") arguments << work.filePath("plot.svg") << sweep;
      if (option == "--plot-values") arguments << "er" << plot << sweep;
      if (option == "--plot-size") arguments << "800x600" << plot << sweep;
      if (option == "--map") arguments << work.filePath("map.png") << sweep << "--sweep" << "dsz=3:4:1";
      if (option == "--report" || option == "--pdf" || option == "--svg" || option == "--dxf" ||
          option == "--cut-list" || option == "--geometry" || option == "--mesh") {
        arguments << work.filePath("out");
      }
      // A solid needs the sheet's thickness.
      if (option == "--step") arguments << work.filePath("out") << "--sheet" << "1.5";
      // Each shapes a drawing, and takes its value.
      const std::pair<const char*, const char*> workshop[] = {
          {"--sheet", "1.5"},       {"--seam", "5"},    {"--rolling-lines", "15"}, {"--max-part", "1250x2500"},
          {"--stock", "1250x2500"}, {"--name", "Test"}, {"--units", "in"}};
      for (const auto& [name, value] : workshop) {
        if (option == name) arguments << value << "--cut-list" << work.filePath("out.csv");
      }
      // The nesting's own options go with a stock.
      if (option == "--gap") arguments << "5" << "--stock" << "1250x2500" << "--cut-list" << work.filePath("out.csv");
      if (option == "--nest-seconds") {
        arguments << "2"
                  << "--stock"
                  << "1250x2500"
                  << "--cut-list" << work.filePath("out.csv");
      }
      // A route goes with the outputs that carry it.
      if (option == "--bend")
        arguments << "100:30"
                  << "--mesh" << work.filePath("out");
      if (option == "--seam-side")
        arguments << "top"
                  << "--mesh" << work.filePath("out");
      if (option == "--route") arguments << work.filePath("route.txt") << "--mesh" << work.filePath("out");
      // The simulation's options, on one coarse revolution.
      const QStringList coarse{"--cell-size", "20", "--wave-cycles", "1"};
      const QStringList waves = QStringList{"--waves", work.filePath("waves.csv")} + coarse;
      if (option == "--waves") arguments << work.filePath("waves.csv") << coarse;
      if (option == "--waves-rpm") arguments << "6000:6000:1000" << work.filePath("rpm.csv") << coarse;
      if (option == "--wave-diagram") arguments << work.filePath("diagram.png") << coarse;
      if (option == "--waves-case") arguments << "pulse-open" << work.filePath("case.csv");
      const std::pair<const char*, const char*> engine[] = {
          {"--bore", "54"},          {"--stroke", "54.5"},           {"--rod", "110"},
          {"--port-width", "38"},    {"--compression-ratio", "12"},  {"--discharge", "0.75"},
          {"--release-pressure", "5"}, {"--release-temperature", "925"}, {"--ambient-pressure", "1"},
          {"--ambient-temperature", "20"}, {"--wall-temperature", "350"}, {"--cell-size", "20"},
          {"--wave-cycles", "1"}};
      for (const auto& [name, value] : engine) {
        // A value of the coarse revolution's own is given once.
        QStringList run = waves;
        if (const qsizetype at = run.indexOf(QLatin1String(name)); at >= 0) run.remove(at, 2);
        if (option == name) arguments << value << run;
      }
      if (option == "--no-friction" || option == "--no-heat-transfer") arguments << waves;
      QVERIFY2(RunCli(arguments) != 64, qPrintable(option + " is a usage error"));
    }
  }

  // A field already given is not offered again, however it was typed.
  void givenFieldsAreNotOfferedAgain() {
    QCOMPARE(Complete({"d3=2.5", "--json", "d"}), (QStringList{"d1=", "d5=", "dsz="}));
    QCOMPARE(Complete({"d1", "=", "40", "--report", "d5=x", "d"}), (QStringList{"d3=", "d5=", "dsz="}));
    QCOMPARE(Complete({"ford=1", "--", "ksz=2", "--pdf", ""}).size(), 8);
  }

  void givenOptionsAreNotOfferedAgainUnlessRepeatable() {
    QCOMPARE(Complete({"--plot", "p.svg", "--plot"}), (QStringList{"--plot-size", "--plot-values"}));
    QCOMPARE(
        Complete({"--sweep", "ford=1:2:1", "--bend", "1:2", "--units=in", "--s"}),
        (QStringList{"--seam", "--seam-side", "--separator", "--sheet", "--solve", "--step", "--stock", "--stroke",
                     "--svg", "--sweep"}));
    QCOMPARE(Complete({"--units", "in", "--u"}), QStringList{});
  }

  void valuesOfFixedListsAreOnesTheDriverAccepts() {
    QCOMPARE(Complete({"--seam-side", ""}), (QStringList{"inside", "outside", "top"}));
    QCOMPARE(Complete({"--seam-side=o"}), QStringList{"--seam-side=outside"});
    QCOMPARE(Complete({"--units", "=", "m"}), QStringList{"mm"});
    QCOMPARE(Complete({"--solve", "d"}), (QStringList{"d1", "d3", "d5", "dsz"}));
    QCOMPARE(Complete({"--sweep", "l"}), (QStringList{"l1=", "l5="}));
    QCOMPARE(Complete({"--for", "ebeta"}), (QStringList{"ebetad=", "ebetak="}));
    QStringList results;
    for (const TResultField& field : kResultFields) {
      results << "el2,er," + QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()));
    }
    results.removeAll("el2,er,el2");
    results.removeAll("el2,er,er");
    results.sort();
    QCOMPARE(Complete({"--plot-values", "el2,er,"}), results);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const QString& side : Complete({"--seam-side", ""})) {
      QVERIFY2(RunCli({"--seam-side", side, "--cut-list", work.filePath(side + ".csv")}) == 0, qPrintable(side));
    }
    QVERIFY(RunCli({"--seam-side", "bottom", "--cut-list", work.filePath("bottom.csv")}) == 64);
  }

  // A report is a .txt file; folders lead to one.
  void fromReportCompletesReportsAndFolders() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const char* name : {"kipufogo.txt", "kipufogo.csv", "kipufogo.pdf"}) {
      QFile file(work.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(work.path()).mkdir("kipufogok"));
    QCOMPARE(Complete({"--from-report", "kip"}, work.path()), (QStringList{"kipufogo.txt", "kipufogok"}));
    QCOMPARE(Complete({"--pdf", "kip"}, work.path()),
             (QStringList{"kipufogo.csv", "kipufogo.pdf", "kipufogo.txt", "kipufogok"}));
  }

  void fileOptionsCompleteFileNames() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QFile file(work.filePath("kipufogo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    for (const char* option : {"--report", "--pdf", "--svg", "--dxf", "--cut-list", "--from-report", "--plot"}) {
      QCOMPARE(Complete({QString::fromLatin1(option), QStringLiteral("kip")}, work.path()),
               QStringList{"kipufogo.txt"});
    }
    // The separator is any character: nothing to suggest.
    QCOMPARE(Complete({QStringLiteral("--separator"), QString()}, work.path()), QStringList{});
  }

  void papersAreOnesTheDriverAccepts() {
    const QStringList papers = Complete({QStringLiteral("--paper"), QString()});
    QCOMPARE(papers, (QStringList{"A3", "A4", "Letter", "Tabloid"}));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const QString& paper : papers) {
      QCOMPARE(RunCli({"--paper", paper, "--pdf", work.filePath(paper + ".pdf")}), 0);
    }
    QVERIFY(RunCli({"--paper", "B5", "--pdf", work.filePath("B5.pdf")}) == 64);
  }

  void unitsAreOnesTheDriverAccepts() {
    const QStringList units = Complete({QStringLiteral("--units"), QString()});
    QCOMPARE(units, (QStringList{"in", "mm"}));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    for (const QString& unit : units) {
      QCOMPARE(RunCli({"--units", unit, "--cut-list", work.filePath(unit + ".csv")}), 0);
    }
    QVERIFY(RunCli({"--units", "cm", "--cut-list", work.filePath("cm.csv")}) == 64);
  }
};

QTEST_GUILESS_MAIN(CompletionTest)
#include "completion_test.moc"
