// The keyboard: the focus at start, the 37 tab stops in the order of their
// tab numbers, selection on entry, Enter for the active button, Space for
// the focused one, and Esc for nothing.

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "Unit1/form1.h"
#include "tests/Unit1/main_window_test.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"

using namespace zelvanor;

namespace {

const QStringList kTabOrder = {
    "ford", "szog",   "seb", "ed3", "Button1", "d1",     "d3",  "d5",  "l1",  "l5",  "dsz",     "ksz", "ed5",
    "el1",  "el2",    "el3", "el4", "el5",     "ebetad", "ead", "ebd", "ecd", "edd", "eed",     "efd", "egd",
    "el",   "ebetak", "eak", "ebk", "eck",     "edk",    "eek", "efk", "egk", "er",  "Button2",
};

QString FocusedName() {
  const QWidget* focused = FocusedWidget();
  return focused == nullptr ? QString() : focused->objectName();
}

// Everything a stray key could change.
struct TWindowState {
  QStringList texts;
  QString focused;
  bool visible;
  friend bool operator==(const TWindowState&, const TWindowState&) = default;
};

// The pixels of a field's frame, the two outermost rings, where a focus
// frame is drawn; inside, the selected text differs with the focus anyway.
QList<QRgb> FrameRing(const QImage& image) {
  QList<QRgb> ring;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool edge = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
      if (edge) ring << image.pixel(x, y);
    }
  }
  return ring;
}

TWindowState StateOf(const TForm1& form) {
  TWindowState state;
  for (const QLineEdit* field : form.ClientArea()->findChildren<QLineEdit*>()) {
    state.texts << field->objectName() + "=" + field->text();
  }
  state.focused = FocusedName();
  state.visible = form.isVisible();
  return state;
}

}  // namespace

class Form1KeyboardTest : public TMainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(environment_.IsValid());
    QCOMPARE(kTabOrder.size(), 37);
  }

  void focusAtStartIsFordWithItsTextSelected() {
    QCOMPARE(FocusedWidget(), form_->ford);
    QCOMPARE(form_->ford->selectedText(), QStringLiteral("6000"));
  }

  void tabFromSebGoesToEd3ThenButton1ThenD1() {
    form_->seb->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedName(), QStringLiteral("ed3"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedName(), QStringLiteral("Button1"));
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedName(), QStringLiteral("d1"));
  }

  // Once round the whole chain and back to the start, each field entered
  // with its whole text selected.
  void tabWalksTheWholeChainAndWrapsAround_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }

  void tabWalksTheWholeChainAndWrapsAround() {
    QFETCH(bool, backwards);
    PressKey(Qt::Key_Return);  // results, so that every field has a text to select
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});

    QStringList expected;
    for (qsizetype i = 1; i <= kTabOrder.size(); ++i) {
      const qsizetype step = backwards ? kTabOrder.size() - i : i;
      expected << kTabOrder.at(step % kTabOrder.size());
    }
    QStringList visited;
    for (qsizetype i = 0; i < kTabOrder.size(); ++i) {
      PressKey(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
      visited << FocusedName();
      if (auto* field = qobject_cast<QLineEdit*>(FocusedWidget())) {
        QVERIFY(!field->text().isEmpty());
        QCOMPARE(field->selectedText(), field->text());
      }
    }
    QCOMPARE(visited, expected);
    QCOMPARE(FocusedWidget(), form_->ford);
  }

  void clickPlacesTheCaret() {
    QTest::mouseClick(form_->szog, Qt::LeftButton, Qt::NoModifier, QPoint(form_->szog->width() - 5, 13));
    QCOMPARE(FocusedWidget(), form_->szog);
    QVERIFY(!form_->szog->hasSelectedText());
    QCOMPARE(form_->szog->cursorPosition(), 3);
  }

  void enterRunsCalculateFromEveryStopButButton2_data() {
    QTest::addColumn<QString>("stop");
    for (const QString& stop : kTabOrder) {
      if (stop != "Button2") QTest::newRow(qPrintable(stop)) << stop;
    }
  }

  void enterRunsCalculateFromEveryStopButButton2() {
    QFETCH(QString, stop);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto* widget = qobject_cast<QWidget*>(form_->Member(stop));
      widget->setFocus(Qt::TabFocusReason);
      QCOMPARE(FocusedWidget(), widget);
      form_->ed3->clear();
      form_->er->clear();
      PressKey(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QCOMPARE(form_->ed3->text(), QStringLiteral("75"));
      QCOMPARE(form_->er->text(), QStringLiteral("1065"));
      QCOMPARE(FocusedWidget(), widget);
    }
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  void enterWithAModifierDoesNothing_data() {
    QTest::addColumn<int>("modifier");
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
  }

  void enterWithAModifierDoesNothing() {
    QFETCH(int, modifier);
    for (QWidget* stop : {static_cast<QWidget*>(form_->ford), static_cast<QWidget*>(form_->Button1),
                          static_cast<QWidget*>(form_->Button2)}) {
      stop->setFocus(Qt::TabFocusReason);
      PressKey(Qt::Key_Return, Qt::KeyboardModifiers(modifier));
      PressKey(Qt::Key_Enter, Qt::KeyboardModifiers(modifier) | Qt::KeypadModifier);
    }
    QVERIFY(form_->ed3->text().isEmpty());
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  void enterOnButton2RunsSaveNotCalculate() {
    bool dialog_shown = false;
    boxes_.OnNextFileDialog([&dialog_shown](QFileDialog& dialog) {
      dialog_shown = true;
      dialog.reject();
    });
    form_->Button2->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Return);
    QVERIFY(dialog_shown);
    QVERIFY(form_->ed3->text().isEmpty());
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  void escChangesNothing_data() {
    QTest::addColumn<QString>("stop");
    for (const char* stop : {"ford", "er", "Button1", "Button2"}) QTest::newRow(stop) << QString(stop);
  }

  void escChangesNothing() {
    QFETCH(QString, stop);
    qobject_cast<QWidget*>(form_->Member(stop))->setFocus(Qt::TabFocusReason);
    const TWindowState before = StateOf(*form_);
    PressKey(Qt::Key_Escape);
    QCOMPARE(StateOf(*form_), before);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  void spaceClicksTheFocusedButton() {
    form_->Button1->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Space);
    QCOMPARE(form_->ed3->text(), QStringLiteral("75"));

    bool dialog_shown = false;
    boxes_.OnNextFileDialog([&dialog_shown](QFileDialog& dialog) {
      dialog_shown = true;
      dialog.reject();
    });
    form_->Button2->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Space);
    QVERIFY(dialog_shown);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  // Space in a field is text, not a click.
  void spaceInAFieldIsTyped() {
    form_->ford->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Space);
    QCOMPARE(form_->ford->text(), QStringLiteral("6000 "));
    QVERIFY(form_->ed3->text().isEmpty());
  }

  void defaultButtonFollowsTheFocus() {
    QVERIFY(form_->Button1->isDefault());
    QVERIFY(!form_->Button2->isDefault());
    form_->er->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedWidget(), form_->Button2);
    QVERIFY(form_->Button2->isDefault());
    QVERIFY(!form_->Button1->isDefault());
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedWidget(), form_->ford);
    QVERIFY(form_->Button1->isDefault());
    QVERIFY(!form_->Button2->isDefault());
    form_->Button1->setFocus(Qt::TabFocusReason);
    QVERIFY(form_->Button1->isDefault());
    QVERIFY(!form_->Button2->isDefault());
  }

  // The default-button frame is really drawn, and drawn on Button2 only
  // while it has the focus.
  void defaultButtonFrameIsDrawn() {
    const QImage button1_default = form_->Button1->grab().toImage();
    form_->Button2->setFocus(Qt::TabFocusReason);
    const QImage button1_plain = form_->Button1->grab().toImage();
    QVERIFY(button1_default != button1_plain);
    form_->ford->setFocus(Qt::TabFocusReason);
    QCOMPARE(form_->Button1->grab().toImage(), button1_default);
  }

  // Up to Qt's default of 32767 characters a text is kept whole; beyond,
  // it is cut there.
  // Every tab stop looks different once Tab has brought the focus to it,
  // Button1 included, though it is the default button either way; the
  // focus frame moves nothing.
  void focusIsVisibleAtEveryTabStop_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < kTabOrder.size(); ++i) QTest::newRow(qPrintable(kTabOrder[i])) << i;
  }

  void focusIsVisibleAtEveryTabStop() {
    QFETCH(int, index);
    auto* target = qobject_cast<QWidget*>(form_->Member(kTabOrder[index]));
    auto* before = qobject_cast<QWidget*>(form_->Member(kTabOrder[(index + 36) % 37]));
    QVERIFY(target != nullptr && before != nullptr);
    const QRect place = target->geometry();
    before->setFocus(Qt::TabFocusReason);
    const QImage unfocused = target->grab().toImage();
    PressKey(Qt::Key_Tab);
    QCOMPARE(FocusedWidget(), target);
    const QImage focused = target->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    if (qobject_cast<QPushButton*>(target) != nullptr) {
      QVERIFY2(focused != unfocused, "the focused button is drawn as the unfocused one");
    } else {
      QVERIFY2(FrameRing(focused) != FrameRing(unfocused), "the focused field has no focus frame");
    }
    QCOMPARE(target->geometry(), place);
  }

  void aLongTextIsAcceptedUpToTheCap() {
    const QString longest(32767, u'7');
    form_->ford->setText(longest);
    QCOMPARE(form_->ford->text(), longest);
    form_->ford->setText(QString(40000, u'8'));
    QCOMPARE(form_->ford->text(), QString(32767, u'8'));
  }
};

QTEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
