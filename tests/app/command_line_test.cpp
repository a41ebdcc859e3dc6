// Both programs from a terminal: --version and --help answer without any
// display, and the window without a display says in one line that it needs
// one and exits 1, instead of Qt's abort.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct TRun {
  int exit_code = -1;
  QString out;
  QString err;
};

// Runs the program with neither an X nor a Wayland display named, unless
// the test names one.
TRun Run(const QString& program, const QStringList& arguments, const QStringList& environment = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  for (const QString& assignment : environment) {
    env.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
  }
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  TRun run;
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exit_code = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void versionNamesTheProgramAndTheProjectVersion_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral(PROJECT_VERSION);
    QTest::newRow("window --version") << ZELVANOR_EXECUTABLE << "--version"
                                      << "zelvanor " + version + "\n";
    QTest::newRow("window -v") << ZELVANOR_EXECUTABLE << "-v"
                               << "zelvanor " + version + "\n";
    QTest::newRow("driver --version") << ZELVANOR_CLI_EXECUTABLE << "--version"
                                      << "zelvanor-cli " + version + "\n";
  }

  void versionNamesTheProgramAndTheProjectVersion() {
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const TRun run = Run(program, {option});
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.err, QString());
  }

  // What the manual page is made from: a usage line, the options, and the
  // decimal comma of the default texts.
  void helpDescribesTheWindow_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
  }

  void helpDescribesTheWindow() {
    QFETCH(QString, option);
    const TRun run = Run(ZELVANOR_EXECUTABLE, {option});
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: zelvanor ")), qPrintable(run.out));
    for (const char* part : {"--help", "--version", "decimal comma", "graphical display"}) {
      QVERIFY2(run.out.contains(QString::fromLatin1(part)), part);
    }
    QCOMPARE(run.err, QString());
  }

  void withoutADisplayOneLineAndExit1_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("named");
    QTest::newRow("nothing named") << QStringList{} << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    // No X server listens on so high a display number.
    QTest::newRow("no server at DISPLAY") << QStringList{"DISPLAY=:31999"} << "DISPLAY=:31999";
    QTest::newRow("unknown platform") << QStringList{"QT_QPA_PLATFORM=nonesuch"} << "QT_QPA_PLATFORM=nonesuch";
  }

  void withoutADisplayOneLineAndExit1() {
    QFETCH(QStringList, environment);
    QFETCH(QString, named);
    const TRun run = Run(ZELVANOR_EXECUTABLE, {}, environment);
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.endsWith(u'\n') && run.err.count(u'\n') == 1, qPrintable(run.err));
    QVERIFY2(run.err.startsWith(QStringLiteral("zelvanor: a graphical display is needed")), qPrintable(run.err));
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
