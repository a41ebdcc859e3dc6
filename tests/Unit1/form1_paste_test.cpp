// Pasting into the fields: the pasted text is kept up to its first line
// break, by every road Qt offers (the paste keys, the context menu, a drop),
// over a selection or at the caret; typed text is kept as typed; a paste of
// megabytes is cut at the fields' length cap and the window goes on.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>
#include <vector>

#include "Unit1/form1.h"
#include "engine/result_fields.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"

using namespace zelvanor;

namespace {

enum class TRoad { kCtrlV, kShiftInsert, kContextMenu };

}  // namespace

Q_DECLARE_METATYPE(TRoad)

namespace {

// Pastes the clipboard into the focused field the way the user would.
void PasteBy(TRoad road, QLineEdit* field) {
  switch (road) {
    case TRoad::kCtrlV:
      PressKey(Qt::Key_V, Qt::ControlModifier);
      return;
    case TRoad::kShiftInsert:
      PressKey(Qt::Key_Insert, Qt::ShiftModifier);
      return;
    case TRoad::kContextMenu: {
      const QPoint middle = field->rect().center();
      QContextMenuEvent event(QContextMenuEvent::Mouse, middle, field->mapToGlobal(middle));
      QCoreApplication::sendEvent(field, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY2(menu != nullptr, "no context menu opened");
      auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
      QVERIFY2(paste != nullptr && paste->isEnabled(), "the menu has no Paste to choose");
      paste->trigger();
      menu->close();
      return;
    }
  }
}

QStringList ResultTexts(const TForm1& form) {
  QStringList texts;
  for (const TResultField& field : kResultFields) {
    texts << qobject_cast<QLineEdit*>(
                 form.Member(QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()))))
                 ->text();
  }
  return texts;
}

}  // namespace

class Form1PasteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(environment_.IsValid()); }

  void init() {
    form_ = OpenMainWindow();
    QVERIFY(form_ != nullptr);
    // The focus is on ford with its whole text selected.
    QCOMPARE(FocusedWidget(), form_->ford);
  }

  void cleanup() {
    form_.reset();
    QVERIFY_NO_LEFTOVER_BOXES(boxes_);
  }

  void pasteKeepsTheFirstLine_data() {
    QTest::addColumn<TRoad>("road");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("caret");  // -1: the whole text selected
    QTest::addColumn<QString>("expected");
    struct TRow {
      const char* name;
      const char* clipboard;
      int caret;
      const char* expected;
    };
    const TRow rows[] = {
        {"spreadsheet cell, CR LF", "7000\r\n", -1, "7000"},
        {"two lines, LF", "7000\n8000", -1, "7000"},
        {"two lines, CR", "7000\r8000", -1, "7000"},
        {"one line", "7000", -1, "7000"},
        {"line break first", "\n7000", -1, ""},
        {"at the caret", "5\r\n9", 2, "60500"},
    };
    const std::pair<TRoad, const char*> roads[] = {
        {TRoad::kCtrlV, "Ctrl+V"}, {TRoad::kShiftInsert, "Shift+Insert"}, {TRoad::kContextMenu, "menu"}};
    for (const auto& [road, road_name] : roads) {
      for (const TRow& row : rows) {
        QTest::addRow("%s, %s", row.name, road_name)
            << road << QString::fromUtf8(row.clipboard) << row.caret << QString::fromUtf8(row.expected);
      }
    }
  }

  void pasteKeepsTheFirstLine() {
    QFETCH(TRoad, road);
    QFETCH(QString, clipboard);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(clipboard);
    if (caret >= 0) form_->ford->setCursorPosition(caret);
    PasteBy(road, form_->ford);
    QCOMPARE(form_->ford->text(), expected);
  }

  // The dragged text goes in up to its first line break, where it is dropped.
  void dropKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spreadsheet cell, CR LF") << "7000\r\n"
                                             << "7000";
    QTest::newRow("two lines, LF") << "7000\n8000"
                                   << "7000";
    QTest::newRow("one line") << "7000"
                              << "7000";
  }

  void dropKeepsTheFirstLine() {
    QFETCH(QString, dragged);
    QFETCH(QString, expected);
    form_->ford->clear();
    QMimeData data;
    data.setText(dragged);
    // As a drag arrives: it enters the field, which takes it, then drops.
    const QPoint middle = form_->ford->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_->ford, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_->ford, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(form_->ford->text(), expected);
  }

  // A pasted cell calculates as the same number typed.
  void pastedCellCalculatesAsTyped() {
    QGuiApplication::clipboard()->setText(QStringLiteral("7000\r\n"));
    PasteBy(TRoad::kCtrlV, form_->ford);
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    const QStringList pasted = ResultTexts(*form_);
    QVERIFY(!pasted.first().isEmpty());

    form_->ford->selectAll();
    TypeText(form_->ford, QStringLiteral("7000"));
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(ResultTexts(*form_), pasted);
  }

  void typedTextIsKeptAsTyped() {
    form_->d3->setFocus(Qt::TabFocusReason);
    TypeText(form_->d3, QStringLiteral("2,75 x"));
    QCOMPARE(form_->d3->text(), QStringLiteral("2,75 x"));
  }

  // Ten megabytes on the clipboard: the field takes Qt's default length of
  // 32767 characters, and Calculate answers that text as it answers any
  // other it cannot read.
  void hugePasteIsCutAtTheCap() {
    const QString huge = QString(10 * 1024 * 1024, u'7') + QStringLiteral("\n8");
    QGuiApplication::clipboard()->setText(huge);
    PasteBy(TRoad::kCtrlV, form_->ford);
    QCOMPARE(form_->ford->text(), QString(32767, u'7'));
    PressKey(Qt::Key_Return);
    const std::vector<TSeenBox> huge_boxes = boxes_.TakeSeen();
    QVERIFY(!huge_boxes.empty());

    form_->ford->setText(QStringLiteral("x"));
    PressKey(Qt::Key_Return);
    QCOMPARE(huge_boxes, boxes_.TakeSeen());
  }

 private:
  TUiEnvironment environment_;
  TModalBoxes boxes_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(Form1PasteTest)
#include "form1_paste_test.moc"
