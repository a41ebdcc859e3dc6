#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "app/application_title.h"
#include "app/program_icon.h"
#include "app/run_program.h"
#include "engine/errors.h"
#include "tests/support/ui_watch.h"
#include "tests/support/working_directory.h"

using namespace zelvanor;

namespace probe {
class EWindowFailure : public Exception {
 public:
  using Exception::Exception;
};
}  // namespace probe

namespace {

using Thrower = std::function<void()>;

QWidget* VisibleWindowTitled(const QString& caption) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == caption) return widget;
  }
  return nullptr;
}

QString ModuleName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace

class RunProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    work_dir_ = std::make_unique<TWorkingDirectory>();
    QVERIFY(work_dir_->IsValid());
  }
  void cleanup() {
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    work_dir_.reset();
  }

  void ShowsTheMainWindowAndEndsWithZeroWhenItCloses() {
    bool constructed = false;
    bool destroyed = false;
    bool shown_with_caption = false;
    TUiWatch watch([] { return VisibleWindowTitled(QStringLiteral("Zelvanor")); },
                   [&](QWidget* window) {
                     shown_with_caption = window->windowTitle() == QStringLiteral("Zelvanor");
                     window->close();
                   });
    const int exit_code = RunProgram([&]() -> std::unique_ptr<QWidget> {
      constructed = true;
      auto window = std::make_unique<QWidget>();
      window->setWindowTitle(QStringLiteral("Zelvanor"));
      QObject::connect(window.get(), &QObject::destroyed, [&] { destroyed = true; });
      return window;
    });
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QVERIFY(constructed);
    QVERIFY(shown_with_caption);
    QVERIFY(destroyed);
    QCOMPARE(exit_code, 0);
  }

  void TakesTheTitleFromTheExecutableAndSetsTheIcon() {
    SetApplicationTitle(QStringLiteral("not yet derived"));
    TUiWatch watch([] { return VisibleWindowTitled(QStringLiteral("Zelvanor")); },
                   [](QWidget* window) { window->close(); });
    RunProgram([] {
      auto window = std::make_unique<QWidget>();
      window->setWindowTitle(QStringLiteral("Zelvanor"));
      return window;
    });
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QCOMPARE(ApplicationTitle(), DeriveApplicationTitle(QCoreApplication::applicationFilePath()));
    QVERIFY(!ApplicationTitle().isEmpty());
    // Qt would append a set display name to every caption.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon, ProgramIcon().pixmap(32, 32).toImage());
  }

  void ReportsAFailedStartUpAndEndsWithOne_data() {
    QTest::addColumn<Thrower>("thrower");
    QTest::addColumn<QString>("class_name");
    QTest::addColumn<QString>("second_line");
    QTest::newRow("program's own exception")
        << Thrower([] { throw probe::EWindowFailure("Az ablak nem jött létre"); }) << "probe::EWindowFailure"
        << "Az ablak nem jött létre.";
    QTest::newRow("arithmetic fault") << Thrower([] { throw EInvalidOp(); }) << "EInvalidOp"
                                      << "Invalid floating point operation.";
    QTest::newRow("standard exception") << Thrower([] { throw std::runtime_error("no display"); })
                                        << "std::runtime_error"
                                        << "no display.";
    QTest::newRow("message ending in a full stop")
        << Thrower([] { throw std::logic_error("broken."); }) << "std::logic_error"
        << "broken.";
    QTest::newRow("out of memory") << Thrower([] { throw std::bad_alloc(); }) << "std::bad_alloc"
                                   << "Out of memory.";
    QTest::newRow("not an exception class") << Thrower([] { throw 7; }) << "int"
                                            << "Unexpected exception of class int.";
  }
  void ReportsAFailedStartUpAndEndsWithOne() {
    QFETCH(Thrower, thrower);
    QFETCH(QString, class_name);
    QFETCH(QString, second_line);
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    TUiWatch watch(ActiveModalBox, [&](QWidget* widget) {
      if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
      }
      QTest::keyClick(KeyTarget(widget), Qt::Key_Return);
    });
    const int exit_code = RunProgram([&]() -> std::unique_ptr<QWidget> {
      thrower();
      return std::make_unique<QWidget>();
    });
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QCOMPARE(exit_code, 1);
    QCOMPARE(caption, QStringLiteral("Application Error"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QRegularExpression expected(
        QStringLiteral("\\AException %1 in module %2 at [0-9A-Fa-f]{%3}\\.\n%4\\z")
            .arg(QRegularExpression::escape(class_name), QRegularExpression::escape(ModuleName()))
            .arg(2 * sizeof(void*))
            .arg(QRegularExpression::escape(second_line)));
    QVERIFY2(expected.match(text).hasMatch(), qPrintable(text));
  }

 private:
  std::unique_ptr<TWorkingDirectory> work_dir_;
};

QTEST_MAIN(RunProgramTest)
#include "run_program_test.moc"
