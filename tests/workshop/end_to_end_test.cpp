// zelvanor-workshop as a builder runs it: a real process on an X server of
// the test's own (the 3-D view drawn by Mesa's software OpenGL), driven only
// by keys that xdotool sends, as a hand at the keyboard would: the window's
// own menus, shortcuts and dialogs, with no hook for the test inside the
// program. It opens a report the calculator's Save wrote, takes an edited
// input and a new bend, exports every file, which must be the bytes that
// zelvanor-cli writes for the same design, prints through the print dialog
// to a PDF whose 100 mm bars poppler measures, saves and reopens the design,
// undoes, and quits through the unsaved-changes box. A screenshot of every
// view and dock is kept in the build tree, per language.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <sys/prctl.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <regex>

#include "tests/support/calibration_measure.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"
#include "tests/support/working_directory.h"
#include "tests/support/x_server.h"

using namespace zelvanor;

namespace {

constexpr int kToolTimeoutMs = 10000;
constexpr int kWindowTimeoutMs = 30000;
constexpr const char* kWindowContext = "zelvanor::TWorkshopWindow";

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = kWindowTimeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeout_ms) return false;
    QThread::msleep(50);
  }
  return true;
}

// The key that opens a menu from the menu bar: Alt and the mnemonic letter.
QString AltKey(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('&'));
  return at < 0 || at + 1 >= text.size() ? QString() : QStringLiteral("alt+") + text.at(at + 1).toLower();
}

// The creation date, and the identifier made from it, are the only bytes
// that differ between two writes of one PDF.
std::string WithoutPdfDates(std::string pdf) {
  pdf = std::regex_replace(pdf, std::regex("/CreationDate \\([^)]*\\)"), "/CreationDate ()");
  return std::regex_replace(pdf, std::regex("/ID \\[<[0-9a-f]*><[0-9a-f]*>\\]"), "/ID []");
}

// The Export menu's entries, in the menu's order, and zelvanor-cli's flags.
struct TExport {
  const char* flag;
  const char* file;
};
constexpr TExport kExports[] = {
    {"--pdf", "chamber.pdf"},  {"--svg", "parts.svg"},         {"--dxf", "parts.dxf"},
    {"--mesh", "chamber.stl"}, {"--cut-list", "cut-list.csv"}, {"--geometry", "geometry.json"},
};

}  // namespace

class WorkshopEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void buildsExportsPrintsAndKeepsTheDesign();

 private:
  QProcessEnvironment Environment() const;
  QString Tool(const QString& program, const QStringList& arguments) const;
  void Keys(const QStringList& keys) const;
  QString Translated(const char* text) const;
  // The program's visible top-level windows, and those other than the main one.
  QStringList TopWindows() const;
  QStringList Dialogs() const;
  QString MainWindow() const;
  void FocusMain() const;
  // Opens the menu with its mnemonic and takes its entry `index` (from 0).
  void MenuEntry(const char* menu, int index) const;
  // Answers the file dialog that a command opened with a path.
  bool AnswerFileDialog(const QString& path) const;
  bool ExportAll(const QString& prefix) const;
  void Screenshot(const QString& name);
  std::string Cli(const std::vector<std::string>& design, const char* flag, const std::string& path) const;

  std::unique_ptr<TWorkingDirectory> work_dir_;
  std::unique_ptr<TXServer> x_server_;
  std::unique_ptr<QProcess> program_;
  QTranslator translator_;
  QString shots_;
  std::vector<QImage> views_seen_;
};

void WorkshopEndToEndTest::initTestCase() {
  for (const char* tool : {"Xvfb", "xdotool", "import"}) {
    QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
             qPrintable(QStringLiteral("%1 is missing; tools/setup installs it").arg(tool)));
  }
  QVERIFY(QFile::exists(QStringLiteral(ZELVANOR_WORKSHOP)));
  QVERIFY(QFile::exists(QStringLiteral(ZELVANOR_CLI)));
  // The window's own words for its menus and dialogs, as it will load them.
  const QString language = QLocale::system().language() == QLocale::Hungarian ? "hu" : "en";
  QVERIFY(translator_.load(QStringLiteral(ZELVANOR_WORKSHOP_QM_DIR "/zelvanor_workshop_") + language));
  shots_ = QStringLiteral(ZELVANOR_SCREENSHOTS "/") + QLocale::system().name();
  QVERIFY(QDir().mkpath(shots_));
}

void WorkshopEndToEndTest::init() {
  work_dir_ = std::make_unique<TWorkingDirectory>();
  QVERIFY(work_dir_->IsValid());
  QVERIFY(QDir().mkpath(work_dir_->FilePath(QStringLiteral("runtime"))));
  QVERIFY(QFile::setPermissions(work_dir_->FilePath(QStringLiteral("runtime")),
                                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  x_server_ = std::make_unique<TXServer>();
  QVERIFY2(!x_server_->Display().empty(), "Xvfb did not start");
}

void WorkshopEndToEndTest::cleanup() {
  // Nothing the test started outlives it.
  if (program_ && program_->state() != QProcess::NotRunning) {
    program_->kill();
    program_->waitForFinished(kToolTimeoutMs);
  }
  program_.reset();
  x_server_.reset();
  work_dir_.reset();
}

QProcessEnvironment WorkshopEndToEndTest::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x_server_->Display()));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
  // Under the sanitizers: Mesa unloads its driver as the program ends, and
  // LeakSanitizer then cannot name the driver's own leaks to suppress them.
  // The window's own leaks are looked for by the suites that run it in the
  // test's process.
  environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  // A home, settings and a runtime folder of the test's own.
  environment.insert(QStringLiteral("HOME"), work_dir_->Path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work_dir_->FilePath(QStringLiteral(".config")));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_dir_->FilePath(QStringLiteral("runtime")));
  return environment;
}

QString WorkshopEndToEndTest::Tool(const QString& program, const QStringList& arguments) const {
  QProcess tool;
  tool.setProcessEnvironment(Environment());
  tool.start(program, arguments);
  if (!tool.waitForFinished(kToolTimeoutMs)) {
    tool.kill();
    tool.waitForFinished(kToolTimeoutMs);
    return {};
  }
  return QString::fromUtf8(tool.readAllStandardOutput());
}

void WorkshopEndToEndTest::Keys(const QStringList& keys) const {
  // A pause after each, as a hand leaves between keys: a menu opens on the
  // event loop's next turn.
  Tool(QStringLiteral("xdotool"),
       QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")} + keys);
}

QString WorkshopEndToEndTest::Translated(const char* text) const {
  const QString translated = translator_.translate(kWindowContext, text);
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QStringList WorkshopEndToEndTest::TopWindows() const {
  // The root's own children: the 3-D view's scene is a window inside the
  // main window's.
  return Tool(QStringLiteral("xdotool"),
              {QStringLiteral("search"), QStringLiteral("--maxdepth"), QStringLiteral("1"), QStringLiteral("--onlyvisible"),
               QStringLiteral("--pid"), QString::number(program_->processId()), QStringLiteral("--name"),
               QStringLiteral(".")})
      .split(u'\n', Qt::SkipEmptyParts);
}

QStringList WorkshopEndToEndTest::Dialogs() const {
  const QString main = MainWindow();
  QStringList dialogs;
  const QStringList ids = TopWindows();
  for (const QString& id : ids) {
    if (id != main) dialogs << id;
  }
  return dialogs;
}

QString WorkshopEndToEndTest::MainWindow() const {
  const QString title = Translated("%1[*] — Zelvanor Workshop").section(QStringLiteral("[*]"), 1);
  const QStringList ids = TopWindows();
  for (const QString& id : ids) {
    if (Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed().endsWith(title)) return id;
  }
  return {};
}

void WorkshopEndToEndTest::FocusMain() const {
  // With no window manager, a closed dialog leaves the focus nowhere.
  Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), MainWindow()});
}

void WorkshopEndToEndTest::MenuEntry(const char* menu, int index) const {
  FocusMain();
  // A menu opened from the keyboard stands on its first entry.
  QStringList keys{AltKey(Translated(menu))};
  for (int i = 0; i < index; ++i) keys << QStringLiteral("Down");
  keys << QStringLiteral("Return");
  Keys(keys);
}

bool WorkshopEndToEndTest::AnswerFileDialog(const QString& path) const {
  QString dialog;
  if (!WaitUntil([&] { return (dialog = Dialogs().value(0)).size() > 0; })) return false;
  Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
  // The file name field has the focus; a whole path goes where it names.
  Keys({QStringLiteral("ctrl+a")});
  Tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path});
  Keys({QStringLiteral("Return")});
  return WaitUntil([&] { return Dialogs().isEmpty(); });
}

bool WorkshopEndToEndTest::ExportAll(const QString& prefix) const {
  for (int i = 0; i < static_cast<int>(std::size(kExports)); ++i) {
    const QString path = work_dir_->FilePath(prefix + QLatin1String(kExports[i].file));
    MenuEntry(QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "E&xport"), i);
    if (!AnswerFileDialog(path)) return false;
    if (!WaitUntil([&] { return QFile::exists(path); })) return false;
  }
  return true;
}

void WorkshopEndToEndTest::Screenshot(const QString& name) {
  // Let the view settle; the 3-D scene draws on its own thread.
  QThread::msleep(1500);
  const QString path = shots_ + QLatin1Char('/') + name + QStringLiteral(".png");
  QFile::remove(path);
  Tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
  const QImage image(path);
  QVERIFY2(!image.isNull(), qPrintable(path));
  views_seen_.push_back(image);
}

std::string WorkshopEndToEndTest::Cli(const std::vector<std::string>& design, const char* flag,
                                      const std::string& path) const {
  std::vector<std::string> arguments = design;
  arguments.insert(arguments.end(), {flag, path});
  const TProcessResult cli = RunProcess(ZELVANOR_CLI, arguments);
  if (cli.exit_code != 0) return "zelvanor-cli failed: " + cli.err;
  return ReadWholeFile(path);
}

void WorkshopEndToEndTest::buildsExportsPrintsAndKeepsTheDesign() {
  // The calculator's Save, through the command line: a report of 7500 1/min.
  const QString report = work_dir_->FilePath(QStringLiteral("engine.txt"));
  const TProcessResult saved =
      RunProcess(ZELVANOR_CLI, {"--separator", ".", "ford=7500", "--report", report.toStdString()});
  QVERIFY2(saved.exit_code == 0, saved.err.c_str());

  program_ = std::make_unique<QProcess>();
  program_->setProcessEnvironment(Environment());
  program_->setWorkingDirectory(work_dir_->Path());
  program_->setProcessChannelMode(QProcess::ForwardedChannels);
  // Even a test that ends abruptly leaves no window behind.
  program_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  program_->start(QStringLiteral(ZELVANOR_WORKSHOP), {report});
  QVERIFY(program_->waitForStarted(kToolTimeoutMs));
  QVERIFY2(WaitUntil([&] { return !MainWindow().isEmpty(); }), "the window did not appear");
  Screenshot(QStringLiteral("01-report-opened"));

  // An input: the engine speed, the design dock's first field, from the
  // View menu's Design entry; the menu lists the four docks, then the views.
  const char* view_menu = QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&View");
  MenuEntry(view_menu, 0);
  Keys({QStringLiteral("ctrl+a"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("Tab")});
  // A bend: the route's table, its Add button, then the new row's position.
  MenuEntry(view_menu, 2);
  Keys({QStringLiteral("Tab"), QStringLiteral("space"), QStringLiteral("shift+Tab"), QStringLiteral("F2"),
        QStringLiteral("ctrl+a"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0"),
        QStringLiteral("Return")});
  Screenshot(QStringLiteral("02-route-dock"));

  // Every view from the View menu, and the builder's options and results docks.
  const char* views[] = {"03-chamber", "04-parts", "05-pages", "06-3d"};
  for (int i = 0; i < 4; ++i) {
    MenuEntry(view_menu, 4 + i);
    Screenshot(QLatin1String(views[i]));
  }
  MenuEntry(view_menu, 1);
  Screenshot(QStringLiteral("07-options-dock"));
  for (std::size_t i = 1; i < views_seen_.size(); ++i) {
    QVERIFY2(views_seen_[i] != views_seen_[i - 1], "a view did not change the screen");
  }

  // Every export, byte for byte zelvanor-cli's for the same design: the
  // report's inputs with the new speed, the bend, and the report's name.
  QVERIFY2(ExportAll(QStringLiteral("window-")), "an export did not finish");
  const std::vector<std::string> design{"--separator", ".", "ford=8000", "--bend", "150:30", "--name", "engine"};
  for (const TExport& file : kExports) {
    std::string ours = ReadWholeFile(work_dir_->FilePath(QStringLiteral("window-") + file.file).toStdString());
    std::string theirs = Cli(design, file.flag, work_dir_->FilePath(QStringLiteral("cli-") + file.file).toStdString());
    if (std::string(file.flag) == "--pdf") {
      ours = WithoutPdfDates(ours);
      theirs = WithoutPdfDates(theirs);
    }
    QVERIFY2(!ours.empty(), file.file);
    QVERIFY2(ours == theirs, file.file);
  }

  // Print, through the print dialog, to the PDF file it offers.
  const QString printed = work_dir_->FilePath(QStringLiteral("Zelvanor expansion chamber and part patterns.pdf"));
  FocusMain();
  Keys({QStringLiteral("ctrl+p")});
  QString dialog;
  QVERIFY2(WaitUntil([&] { return (dialog = Dialogs().value(0)).size() > 0; }), "the print dialog did not open");
  Screenshot(QStringLiteral("08-print-dialog"));
  Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
  Keys({QStringLiteral("Return")});
  QVERIFY2(WaitUntil([&] { return Dialogs().isEmpty() && QFile::exists(printed); }), "nothing was printed");
  // The printer writes the file itself, as it goes: it is whole once it
  // ends with the PDF's end mark. Its pages are the exported PDF's.
  QVERIFY2(WaitUntil([&] {
             if (!QFile::exists(printed)) return false;
             const QByteArray bytes = QByteArray::fromStdString(ReadWholeFile(printed.toStdString()));
             return bytes.trimmed().endsWith("%%EOF");
           }),
           "the printed PDF was not finished");
  QCOMPARE(PageTexts(printed.toStdString()).size(),
           PageTexts(work_dir_->FilePath("window-chamber.pdf").toStdString()).size());
  // Printed pages speak the window's language.
  const std::string true_scale =
      QLocale::system().language() == QLocale::Hungarian ? "valódi méret 1:1" : "true scale 1:1";
  const std::vector<TMeasuredBars> pages = MeasureTrueScalePages(printed.toStdString(), 2, true_scale);
  QCOMPARE(pages.size(), std::size_t{2});
  for (const TMeasuredBars& bars : pages) {
    QVERIFY(bars.across && bars.along);
    for (const TMeasuredRuler* ruler : {&*bars.across, &*bars.along}) {
      QCOMPARE(ruler->reaching_1.size(), std::size_t{101});
      const double length = ruler->reaching_1.back() - ruler->reaching_1.front();
      QVERIFY2(std::abs(length - 100) <= 0.15, qPrintable(QString::number(length)));
    }
  }

  // Save the design (Ctrl+S asks for a name the first time), change the
  // speed again, and reopen it: its geometry is the saved design's.
  const QString design_file = work_dir_->FilePath(QStringLiteral("tuned.json"));
  FocusMain();
  Keys({QStringLiteral("ctrl+s")});
  QVERIFY2(AnswerFileDialog(design_file), "the save dialog did not finish");
  QVERIFY(WaitUntil([&] { return QFile::exists(design_file); }));
  QVERIFY(WaitUntil([&] {
    return Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), MainWindow()}).startsWith("tuned.json");
  }));
  MenuEntry(view_menu, 0);
  Keys({QStringLiteral("ctrl+a"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("Tab")});
  FocusMain();
  Keys({QStringLiteral("ctrl+o")});
  QVERIFY2(AnswerFileDialog(design_file), "the open dialog did not finish");
  QVERIFY2(ExportAll(QStringLiteral("reopened-")), "an export did not finish");
  QVERIFY(ReadWholeFile(work_dir_->FilePath("reopened-geometry.json").toStdString()) ==
          ReadWholeFile(work_dir_->FilePath("window-geometry.json").toStdString()));

  // Undo takes back the opening: the speed typed before it is back.
  FocusMain();
  Keys({QStringLiteral("ctrl+z")});
  QVERIFY2(ExportAll(QStringLiteral("undone-")), "an export did not finish");
  const std::vector<std::string> typed{"--separator", ".", "ford=9000", "--bend", "150:30", "--name", "engine"};
  QVERIFY(ReadWholeFile(work_dir_->FilePath("undone-geometry.json").toStdString()) ==
          Cli(typed, "--geometry", work_dir_->FilePath("cli-undone.json").toStdString()));

  // Quit: the box asks about the changes, and Save (its default) keeps them
  // in the design's file before the window closes.
  FocusMain();
  Keys({QStringLiteral("ctrl+q")});
  QString box;
  QVERIFY2(WaitUntil([&] { return (box = Dialogs().value(0)).size() > 0; }), "quitting did not ask");
  Screenshot(QStringLiteral("09-unsaved-changes"));
  Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
  Keys({QStringLiteral("Return")});
  QVERIFY2(program_->waitForFinished(kWindowTimeoutMs), "the program did not end");
  QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_->exitCode(), 0);
  const QJsonObject kept =
      QJsonDocument::fromJson(QByteArray::fromStdString(ReadWholeFile(design_file.toStdString()))).object();
  QCOMPARE(kept.value("inputs").toObject().value("ford").toString(), QStringLiteral("9000"));
  QCOMPARE(kept.value("route").toArray().size(), 1);
  QCOMPARE(kept.value("route").toArray().at(0).toObject().value("position_mm").toDouble(), 150.0);
}

QTEST_GUILESS_MAIN(WorkshopEndToEndTest)
#include "end_to_end_test.moc"
