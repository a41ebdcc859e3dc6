// Runs the real program under a bare X server and reads the captions that the
// system sees: the boxes carry the title taken from the executable's file
// name, while the main window keeps its own caption.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

#include "tests/support/working_directory.h"

using namespace zelvanor;

namespace {

constexpr int kToolTimeoutMs = 10000;
constexpr int kWindowTimeoutMs = 30000;

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeout_ms) return false;
    QThread::msleep(50);
  }
  return true;
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const char* tool : {"Xvfb", "xdotool", "xprop"}) {
      QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
               qPrintable(QStringLiteral("%1 is missing; tools/setup installs it").arg(tool)));
    }
    QVERIFY(QFile::exists(QStringLiteral(ZELVANOR_EXECUTABLE)));
    QVERIFY(QFile::exists(QStringLiteral(X_CLOSE_WINDOW_EXECUTABLE)));
  }

  void init() {
    work_dir_ = std::make_unique<TWorkingDirectory>();
    QVERIFY(work_dir_->IsValid());
    StartXServer();
  }

  void cleanup() {
    // The watchdog: nothing the test started outlives it.
    for (QProcess* process : {program_.get(), x_server_.get()}) {
      if (process != nullptr && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kToolTimeoutMs);
      }
    }
    program_.reset();
    x_server_.reset();
    work_dir_.reset();
  }

  void ShowsTheTitleOnBothBoxesWhileTheWindowKeepsItsCaption_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("title");
    QTest::newRow("ALPHA.BETA") << "ALPHA.BETA"
                                << "Alpha";
    QTest::newRow("two extensions") << "RESONATOR.EXE.BAK"
                                    << "Resonator";
    QTest::newRow("small first letter") << "zelvanor"
                                        << "zelvanor";
  }
  void ShowsTheTitleOnBothBoxesWhileTheWindowKeepsItsCaption() {
    QFETCH(QString, file_name);
    QFETCH(QString, title);
    const QString copy = work_dir_->FilePath(file_name);
    QVERIFY(QFile::copy(QStringLiteral(ZELVANOR_EXECUTABLE), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    StartProgram(copy);

    QString main_window;
    QVERIFY2(WaitUntil([&] { return !(main_window = OnlyVisibleWindow(QStringLiteral("Zelvanor"))).isEmpty(); },
                       kWindowTimeoutMs),
             "the main window did not appear");
    QCOMPARE(WindowNames(main_window), QStringList(2, QStringLiteral("Zelvanor")));
    QVERIFY(Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), main_window, QStringLiteral("_NET_WM_ICON")})
                .contains(QStringLiteral("Icon (32 x 32)")));

    // Text the Calculate command cannot read: first the conversion message
    // in the information box, then the error box.
    Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), main_window});
    Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
    Tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("abc")});
    Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});

    QString information_box;
    QVERIFY2(WaitUntil([&] { return !(information_box = OnlyVisibleWindow(title)).isEmpty(); }, kWindowTimeoutMs),
             "the information box did not appear");
    QCOMPARE(WindowNames(information_box), QStringList(2, title));
    CloseBoxWithEnter(information_box);

    QString error_box;
    QVERIFY2(WaitUntil(
                 [&] {
                   error_box = OnlyVisibleWindow(title);
                   return !error_box.isEmpty() && error_box != information_box;
                 },
                 kWindowTimeoutMs),
             "the error box did not appear");
    QCOMPARE(WindowNames(error_box), QStringList(2, title));
    CloseBoxWithEnter(error_box);

    QVERIFY(WaitUntil([&] { return OnlyVisibleWindow(title).isEmpty(); }, kWindowTimeoutMs));
    QCOMPARE(WindowNames(main_window), QStringList(2, QStringLiteral("Zelvanor")));

    Tool(QStringLiteral(X_CLOSE_WINDOW_EXECUTABLE), {main_window});
    QVERIFY2(program_->waitForFinished(kWindowTimeoutMs), "the program did not end");
    QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_->exitCode(), 0);
  }

  void EndsWithZeroWhenTheWindowIsClosedAtOnce() {
    const QString copy = work_dir_->FilePath(QStringLiteral("zelvanor"));
    QVERIFY(QFile::copy(QStringLiteral(ZELVANOR_EXECUTABLE), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    StartProgram(copy);
    QString main_window;
    QVERIFY(WaitUntil([&] { return !(main_window = OnlyVisibleWindow(QStringLiteral("Zelvanor"))).isEmpty(); },
                      kWindowTimeoutMs));
    Tool(QStringLiteral(X_CLOSE_WINDOW_EXECUTABLE), {main_window});
    QVERIFY2(program_->waitForFinished(kWindowTimeoutMs), "the program did not end");
    QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_->exitCode(), 0);
  }

 private:
  void StartXServer() {
    x_server_ = std::make_unique<QProcess>();
    // -displayfd picks a free display and prints its number once it listens.
    x_server_->start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(x_server_->waitForStarted(kToolTimeoutMs));
    QVERIFY(WaitUntil(
        [&] {
          x_server_->waitForReadyRead(100);
          return x_server_->canReadLine();
        },
        kToolTimeoutMs));
    const QString number = QString::fromLatin1(x_server_->readLine()).trimmed();
    QVERIFY(!number.isEmpty());
    display_ = QLatin1Char(':') + number;
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_dir_->Path());
    return environment;
  }

  void StartProgram(const QString& path) {
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(Environment());
    program_->setProcessChannelMode(QProcess::ForwardedChannels);
    program_->start(path, {});
    QVERIFY(program_->waitForStarted(kToolTimeoutMs));
  }

  // Runs an X tool to its end (killed after the timeout) and gives its output.
  QString Tool(const QString& program, const QStringList& arguments) const {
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

  // The one mapped window captioned exactly so, or nothing.
  QString OnlyVisibleWindow(const QString& caption) const {
    // xdotool matches case-insensitively; the caption is compared exactly.
    const QStringList ids = Tool(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$')})
                                .split(u'\n', Qt::SkipEmptyParts);
    QStringList exact;
    for (const QString& id : ids) {
      if (WindowNames(id).value(0) == caption) exact << id;
    }
    return exact.size() == 1 ? exact.front() : QString();
  }

  // The caption as the window publishes it, modern (_NET_WM_NAME) and old
  // (WM_NAME).
  QStringList WindowNames(const QString& id) const {
    QStringList names;
    const QString output = Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                                          QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME")});
    static const QRegularExpression line(QStringLiteral("^(_NET_WM_NAME|WM_NAME) = \"(.*)\"$"),
                                         QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(output); match.hasNext();) names << match.next().captured(2);
    return names;
  }

  void CloseBoxWithEnter(const QString& box) const {
    Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
  }

  std::unique_ptr<TWorkingDirectory> work_dir_;
  std::unique_ptr<QProcess> x_server_;
  std::unique_ptr<QProcess> program_;
  QString display_;
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
