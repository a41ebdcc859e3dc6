// Run where the regional settings give a decimal point: the default texts
// "2,5", "0,62" and "3,5" are then unreadable.

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>
#include <vector>

#include "Unit1/form1.h"
#include "app/application_title.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"

using namespace zelvanor;

class Form1PointSeparatorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(environment_.IsValid());
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
  }

  void cleanup() { QVERIFY_NO_LEFTOVER_BOXES(boxes_); }

  void separatorComesFromTheRegionalSettings() {
    const std::unique_ptr<TForm1> form = OpenMainWindow();
    QVERIFY(form != nullptr);
    EnterIntegerInputs(*form);
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(SeparatorsInResults(*form), QStringLiteral("."));
  }

  // "2,5" in d3 stops the conversion with ford to d1 read and d3 to ksz
  // still zero; the diffuser length then divides by zero.
  void defaultTextsStopAtD3() {
    const std::unique_ptr<TForm1> form = OpenMainWindow();
    QVERIFY(form != nullptr);
    PressKey(Qt::Key_Return);
    const std::vector<TSeenBox> expected = {
        {"InformationBox", ApplicationTitle(),
         QString::fromUtf8("Csak számot adj meg!  Elképzelhető az is, hogy a tizedes pontokat "
                           "tizedes vesszőkre kellene átírni vagy fordítva."),
         false},
        {"ErrorBox", ApplicationTitle(), "Floating point division by zero.", true},
    };
    QCOMPARE(boxes_.TakeSeen(), expected);
    QVERIFY(form->ed3->text().isEmpty());
    QVERIFY(form->er->text().isEmpty());
  }

  void pointTextsGiveTheWorkedExampleWithPoints() {
    const std::unique_ptr<TForm1> form = OpenMainWindow();
    QVERIFY(form != nullptr);
    form->d3->setText("2.5");
    form->d5->setText("0.62");
    form->dsz->setText("3.5");
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(form->ed5->text(), QStringLiteral("18.6"));
    QCOMPARE(form->el->text(), QStringLiteral("1365.9"));
    QCOMPARE(form->egk->text(), QStringLiteral("252.7"));
  }

 private:
  TUiEnvironment environment_;
  TModalBoxes boxes_;
};

QTEST_MAIN(Form1PointSeparatorTest)
#include "form1_point_separator_test.moc"
