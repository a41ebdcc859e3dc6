// A keyboard monkey: a thousand random steps of typing, Tab, Shift+Tab,
// Enter, Space and Esc across the fields and buttons, every box closed as it
// appears and every save dialog cancelled. Afterwards the window is whole,
// nothing changed what nobody typed into, and Calculate with the default
// texts gives the worked example again.
//
// A fixed set of seeds runs by default, so that a run can be repeated
// exactly. ZELVANOR_MONKEY_SEED=N runs seed N alone; ZELVANOR_MONKEY_SEED=random
// draws a new one. The seed is printed either way.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "Unit1/form1.h"
#include "Unit1/form1_layout.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/worked_example.h"
#include "tests/support/working_directory.h"

using namespace zelvanor;

namespace {

constexpr int kSteps = 1000;

// Digits, both separators, signs, exponents, spaces, letters and an accented
// one: enough to reach every message and fault of the Calculate command.
const QString kAlphabet = QStringLiteral("0123456789,.,.--+eE  xZá");

constexpr std::uint64_t kFixedSeeds[] = {1, 20261222, 4079861345};

// The seeds of this run: the fixed set, or the one the environment asks for.
std::vector<std::uint64_t> MonkeySeeds() {
  const char* given = std::getenv("ZELVANOR_MONKEY_SEED");
  if (given == nullptr || *given == '\0') return {std::begin(kFixedSeeds), std::end(kFixedSeeds)};
  if (std::string_view(given) == "random") return {std::random_device{}()};
  char* end = nullptr;
  errno = 0;
  const unsigned long long seed = std::strtoull(given, &end, 10);
  if (errno != 0 || *end != '\0' || *given == '-') {
    qFatal("ZELVANOR_MONKEY_SEED must be a decimal seed or \"random\", not \"%s\"", given);
  }
  return {seed};
}

QString Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

QString TextOf(QObject* member) {
  if (auto* label = qobject_cast<QLabel*>(member)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(member)) return edit->text();
  if (auto* button = qobject_cast<QPushButton*>(member)) return button->text();
  return {};
}

}  // namespace

class Form1MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(environment_.IsValid());
    QVERIFY(working_directory_.IsValid());
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  }

  void thousandRandomKeysLeaveTheWindowWhole_data() {
    QTest::addColumn<std::uint64_t>("seed");
    for (const std::uint64_t seed : MonkeySeeds()) {
      QTest::newRow(QByteArray("seed " + QByteArray::number(seed)).constData()) << seed;
    }
  }

  void thousandRandomKeysLeaveTheWindowWhole() {
    QFETCH(const std::uint64_t, seed);
    const QByteArray replay = QByteArray("monkey seed ") + QByteArray::number(seed) +
                              " (ZELVANOR_MONKEY_SEED=" + QByteArray::number(seed) + " replays it)";
    qInfo("%s", replay.constData());
    std::mt19937_64 random(seed);

    std::unique_ptr<TForm1> form = OpenMainWindow();
    QVERIFY2(form != nullptr, replay.constData());

    std::set<QString> typed_into;
    int information_boxes = 0;
    int error_boxes = 0;
    for (int step = 0; step < kSteps; ++step) {
      // After a box, a window manager would give the window its activation
      // back; here the test does, so that every key has a known target.
      if (FocusedWidget() == nullptr) {
        form->activateWindow();
        QVERIFY2(QTest::qWaitFor([] { return FocusedWidget() != nullptr; }, 2000), replay.constData());
      }
      const auto action = random() % 9;
      if (action < 4) {
        QWidget* focused = FocusedWidget();
        QString text;
        for (auto n = 1 + random() % 4; n > 0; --n)
          text += kAlphabet[static_cast<qsizetype>(random() % kAlphabet.size())];
        if (qobject_cast<QLineEdit*>(focused) != nullptr) typed_into.insert(focused->objectName());
        TypeText(focused, text);
      } else if (action == 4) {
        PressKey(Qt::Key_Tab);
      } else if (action == 5) {
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      } else if (action == 6) {
        PressKey(Qt::Key_Return);
      } else if (action == 7) {
        // Space clicks a focused button, and in a field it is typing.
        if (QWidget* focused = FocusedWidget(); qobject_cast<QLineEdit*>(focused) != nullptr) {
          typed_into.insert(focused->objectName());
        }
        PressKey(Qt::Key_Space);
      } else {
        PressKey(Qt::Key_Escape);
      }
      if (QTest::currentTestFailed()) QFAIL(replay.constData());
      for (const TSeenBox& box : boxes_.TakeSeen()) {
        ++(box.kind == QStringLiteral("ErrorBox") ? error_boxes : information_boxes);
      }
    }
    const TModalBoxes::TLeftovers leftovers = boxes_.TakeLeftovers();
    qInfo("%d information boxes, %d error boxes, %d save dialogs cancelled", information_boxes, error_boxes,
          leftovers.unexpected_file_dialogs);
    QVERIFY2(!leftovers.watchdog_fired, replay.constData());

    QVERIFY2(form->isVisible(), replay.constData());

    // Every member is still there, and every text that nobody typed into and
    // that no Calculate writes is as it was at start.
    QSet<QString> result_fields;
    for (const TWorkedResult& result : kWorkedExample) result_fields.insert(Name(result.field));
    int members = 0;
    for (const TControlSpec& spec : Form1Layout()) {
      QObject* member = form->Member(Name(spec.name));
      QVERIFY2(member != nullptr, qPrintable(Name(spec.name) + " missing; " + replay));
      ++members;
      const QString name = Name(spec.name);
      if (spec.kind == TControlKind::kSaveDialog || result_fields.contains(name) || typed_into.count(name) != 0) {
        continue;
      }
      QVERIFY2(TextOf(member) == Name(spec.text), qPrintable(name + " changed; " + replay));
    }
    QCOMPARE(members, 103);

    // A cancelled save writes nothing.
    QVERIFY2(QDir(working_directory_.Path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             replay.constData());

    for (const TControlSpec& spec : Form1Layout()) {
      if (spec.kind != TControlKind::kEdit || result_fields.contains(Name(spec.name))) continue;
      qobject_cast<QLineEdit*>(form->Member(Name(spec.name)))->setText(Name(spec.text));
    }
    form->Button1->click();
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    for (const TWorkedResult& result : kWorkedExample) {
      QVERIFY2(qobject_cast<QLineEdit*>(form->Member(Name(result.field)))->text() == Name(result.text),
               qPrintable(Name(result.field) + "; " + replay));
    }
    form.reset();
    QVERIFY_NO_LEFTOVER_BOXES(boxes_);
  }

 private:
  TUiEnvironment environment_;
  TWorkingDirectory working_directory_;
  TModalBoxes boxes_;
};

QTEST_MAIN(Form1MonkeyTest)
#include "form1_monkey_test.moc"
