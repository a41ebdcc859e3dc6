#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

#include "app/application_title.h"
#include "app/error_box.h"
#include "engine/errors.h"
#include "tests/support/ui_watch.h"
#include "tests/support/working_directory.h"

using namespace zelvanor;

namespace {

struct SeenErrorBox {
  bool is_message_box = false;
  QString caption;
  QString text;
  Qt::TextFormat text_format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int button_count = 0;
  bool modal = false;
};

SeenErrorBox Look(QWidget* widget) {
  SeenErrorBox seen;
  auto* box = qobject_cast<QMessageBox*>(widget);
  if (box == nullptr) return seen;
  seen.is_message_box = true;
  seen.caption = box->windowTitle();
  seen.text = box->text();
  seen.text_format = box->textFormat();
  seen.icon = box->icon();
  seen.buttons = box->standardButtons();
  seen.button_count = static_cast<int>(box->buttons().size());
  seen.modal = box->isModal();
  return seen;
}

void PressEnter(QWidget* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Return); }

class EFileProbe : public Exception {
 public:
  using Exception::Exception;
};

using Thrower = std::function<void()>;

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    work_dir_ = std::make_unique<TWorkingDirectory>();
    QVERIFY(work_dir_->IsValid());
    SetApplicationTitle(QStringLiteral("Alpha"));
  }
  void cleanup() {
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    work_dir_.reset();
  }

  void ShowsTheMessageWithTheFullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("division by zero") << "Floating point division by zero"
                                      << "Floating point division by zero.";
    QTest::newRow("invalid operation") << "Invalid floating point operation"
                                       << "Invalid floating point operation.";
    QTest::newRow("ends in a full stop") << "Kész."
                                         << "Kész.";
    QTest::newRow("ends in a parenthesis") << "Hiba (5)"
                                           << "Hiba (5)";
    QTest::newRow("ends in an exclamation mark") << "Vége!"
                                                 << "Vége!";
    QTest::newRow("ends in a question mark") << "Miért?"
                                             << "Miért?.";
    QTest::newRow("ends in a colon") << "Fájl:"
                                     << "Fájl:.";
    QTest::newRow("ends in a digit") << "I/O error 5"
                                     << "I/O error 5.";
    QTest::newRow("ends in an accented letter") << "Hibás fájlnév: ő"
                                                << "Hibás fájlnév: ő.";
    QTest::newRow("ends in a space") << "szóköz "
                                     << "szóköz ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("markup is shown as text") << "<b>fájl</b>"
                                             << "<b>fájl</b>.";
  }
  void ShowsTheMessageWithTheFullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    SeenErrorBox seen;
    TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
      seen = Look(box);
      PressEnter(box);
    });
    ShowErrorBox(nullptr, message);
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QVERIFY(seen.is_message_box);
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.text_format, Qt::PlainText);
  }

  void HasTheTitleTheStopIconAndOneOkButton_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("derived from ALPHA.BETA") << "Alpha";
    QTest::newRow("installed name") << "Zelvanor";
  }
  void HasTheTitleTheStopIconAndOneOkButton() {
    QFETCH(QString, title);
    SetApplicationTitle(title);
    SeenErrorBox seen;
    TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
      seen = Look(box);
      PressEnter(box);
    });
    ShowErrorBox(nullptr, QStringLiteral("Floating point overflow"));
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QCOMPARE(seen.caption, title);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.button_count, 1);
    QVERIFY(seen.modal);
  }

  void ClosesByEnterEscAndClick_data() {
    QTest::addColumn<std::function<void(QWidget*)>>("close");
    QTest::newRow("Enter") << std::function<void(QWidget*)>(PressEnter);
    QTest::newRow("Esc") << std::function<void(QWidget*)>(
        [](QWidget* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Escape); });
    QTest::newRow("click on OK") << std::function<void(QWidget*)>(
        [](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton); });
  }
  void ClosesByEnterEscAndClick() {
    QFETCH(std::function<void(QWidget*)>, close);
    TUiWatch watch(ActiveModalBox, close);
    ShowErrorBox(nullptr, QStringLiteral("Floating point overflow"));
    QVERIFY(watch.Seen() && !watch.ForcedShut());
  }

  void GivesTheActiveWindowBackWhenClosed() {
    QWidget main_window;
    main_window.show();
    main_window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main_window));
    QWidget* active_while_open = nullptr;
    TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
      active_while_open = QApplication::activeWindow();
      PressEnter(box);
    });
    ShowErrorBox(&main_window, QStringLiteral("Floating point overflow"));
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QVERIFY(active_while_open != &main_window);
    QTRY_COMPARE(QApplication::activeWindow(), &main_window);
  }

  void RunGuardedShowsWhatEscapesAndGoesOn_data() {
    QTest::addColumn<Thrower>("thrower");
    QTest::addColumn<QString>("shown");
    QTest::newRow("division by zero") << Thrower([] { throw EZeroDivide(); }) << "Floating point division by zero.";
    QTest::newRow("invalid operation") << Thrower([] { throw EInvalidOp(); }) << "Invalid floating point operation.";
    QTest::newRow("overflow") << Thrower([] { throw EOverflow(); }) << "Floating point overflow.";
    QTest::newRow("file error, program's own class")
        << Thrower([] { throw EFileProbe("Nem található a fájl"); }) << "Nem található a fájl.";
    QTest::newRow("file error ending in a full stop")
        << Thrower([] { throw EFileProbe("Access denied."); }) << "Access denied.";
    QTest::newRow("standard exception") << Thrower([] { throw std::runtime_error("disk full"); }) << "disk full.";
    QTest::newRow("out of memory") << Thrower([] { throw std::bad_alloc(); }) << "Out of memory.";
    QTest::newRow("not an exception class") << Thrower([] { throw 42; }) << "Unexpected exception of class int.";
  }
  void RunGuardedShowsWhatEscapesAndGoesOn() {
    QFETCH(Thrower, thrower);
    QFETCH(QString, shown);
    SeenErrorBox seen;
    TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
      seen = Look(box);
      PressEnter(box);
    });
    bool before_fault = false;
    bool after_fault = false;
    RunGuarded(nullptr, [&] {
      before_fault = true;
      thrower();
      after_fault = true;
    });
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QVERIFY(before_fault);
    QVERIFY(!after_fault);
    QCOMPARE(seen.caption, QStringLiteral("Alpha"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, shown);

    bool next_command_ran = false;
    TUiWatch no_box(ActiveModalBox, PressEnter, std::chrono::milliseconds(100));
    RunGuarded(nullptr, [&] { next_command_ran = true; });
    QVERIFY(next_command_ran);
    QVERIFY(!no_box.Seen());
  }

  void RunGuardedReleasesTheMouse() {
    QWidget main_window;
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));
    QWidget* grabber_while_open = &main_window;
    TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
      grabber_while_open = QWidget::mouseGrabber();
      PressEnter(box);
    });
    RunGuarded(&main_window, [&] {
      main_window.grabMouse();
      throw EOverflow();
    });
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QCOMPARE(grabber_while_open, nullptr);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
  }

  void AClickHandlerThatFailsLeavesTheEventLoopRunning() {
    QWidget main_window;
    auto* button = new QPushButton(QStringLiteral("Számítás"), &main_window);
    int completed = 0;
    int started = 0;
    QObject::connect(button, &QPushButton::clicked, [&] {
      RunGuarded(&main_window, [&] {
        ++started;
        if (started == 1) throw EZeroDivide();
        ++completed;
      });
    });
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));

    TUiWatch watch(ActiveModalBox, PressEnter);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QCOMPARE(started, 1);
    QCOMPARE(completed, 0);

    bool timer_ran = false;
    QTimer::singleShot(0, [&] { timer_ran = true; });
    QTRY_VERIFY(timer_ran);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(started, 2);
    QCOMPARE(completed, 1);
  }

 private:
  std::unique_ptr<TWorkingDirectory> work_dir_;
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
