// Calculate through the real window: Enter right after start, the result
// texts of the worked example, the alternating result colour, the warning
// labels, the messages of unreadable, out-of-range and faulting input, and
// that every message and failure goes to the boxes the window was handed.

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Unit1/form1.h"
#include "app/application_title.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/result_fields.h"
#include "tests/Unit1/main_window_test.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"
#include "tests/support/worked_example.h"

using namespace zelvanor;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

const char* const kWarningLabelNames[] = {"irat01", "irat02", "irat03", "irat04"};

QLineEdit* Field(const TForm1& form, const QString& name) { return qobject_cast<QLineEdit*>(form.Member(name)); }

QColor TextColour(const TForm1& form, const QString& name) {
  QObject* member = form.Member(name);
  if (auto* edit = qobject_cast<QLineEdit*>(member)) return edit->palette().color(QPalette::Text);
  if (auto* label = qobject_cast<QLabel*>(member)) return label->palette().color(QPalette::WindowText);
  return {};
}

QString FieldName(const TResultField& field) {
  return QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()));
}

// What the window shows of its results and warning labels.
struct TShown {
  QStringList texts;
  QList<QColor> colours;
  friend bool operator==(const TShown&, const TShown&) = default;
};

TShown Shown(const TForm1& form) {
  TShown shown;
  for (const TResultField& field : kResultFields) {
    shown.texts << Field(form, FieldName(field))->text();
    shown.colours << TextColour(form, FieldName(field));
  }
  for (const char* label : kWarningLabelNames) shown.colours << TextColour(form, label);
  return shown;
}

TSeenBox InformationBox(const char* text) {
  return {"InformationBox", ApplicationTitle(), QString::fromUtf8(text), false};
}

TSeenBox ErrorBox(const char* text) { return {"ErrorBox", ApplicationTitle(), QString::fromUtf8(text), true}; }

// Boxes that show nothing and record what the window asked of them, with
// the parent it named.
struct TRecordedBoxes {
  std::vector<QWidget*> guarded_parents;
  std::vector<std::pair<QWidget*, QString>> information;
  std::vector<QString> failures;

  TWindowBoxes Boxes() {
    return {[this](QWidget* parent, const std::function<void()>& handler) {
              guarded_parents.push_back(parent);
              try {
                handler();
              } catch (const std::exception& failure) {
                failures.push_back(QString::fromUtf8(failure.what()));
              }
            },
            [this](QWidget* parent, const QString& text) { information.emplace_back(parent, text); }};
  }
};

}  // namespace

class Form1CalculateTest : public TMainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(environment_.IsValid());
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  }

  void separatorComesFromTheRegionalSettings() {
    EnterIntegerInputs(*form_);
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(SeparatorsInResults(*form_), QStringLiteral(","));
  }

  void enterRightAfterStartShowsTheWorkedExample() {
    QCOMPARE(FocusedWidget(), form_->ford);
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    for (const TWorkedResult& result : kWorkedExample) {
      const QString field = QString::fromUtf8(result.field.data(), static_cast<qsizetype>(result.field.size()));
      const QString text = QString::fromUtf8(result.text.data(), static_cast<qsizetype>(result.text.size()));
      QCOMPARE(Field(*form_, field)->text(), text);
    }
    for (const char* label : kWarningLabelNames) QCOMPARE(TextColour(*form_, label), kBlack);
  }

  void resultColourAlternatesFromMaroon() {
    const QColor expected[] = {kMaroon, kGreen, kMaroon, kGreen};
    for (const QColor& colour : expected) {
      PressKey(Qt::Key_Return);
      for (const TResultField& field : kResultFields) {
        QCOMPARE(TextColour(*form_, FieldName(field)), colour);
      }
    }
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  // Before the first Calculate the results are empty in their layout colours.
  void resultsBeforeTheFirstCalculate() {
    for (const TResultField& field : kResultFields) {
      const QString name = FieldName(field);
      QVERIFY(Field(*form_, name)->text().isEmpty());
      const bool maroon = name == "edd" || name == "eed" || name == "efd" || name == "egd";
      QCOMPARE(TextColour(*form_, name), maroon ? kMaroon : kBlack);
    }
  }

  void warningLabels_data() {
    QTest::addColumn<QString>("ford");
    QTest::addColumn<QString>("el3");
    QTest::addColumn<QString>("el");
    QTest::addColumn<QColor>("warning");
    QTest::newRow("negative belly") << "12000"
                                    << "-250,2"
                                    << "833,4" << kYellow;
    QTest::newRow("default speed") << "6000"
                                   << "282,3"
                                   << "1365,9" << kBlack;
  }

  void warningLabels() {
    QFETCH(QString, ford);
    QFETCH(QString, el3);
    QFETCH(QString, el);
    QFETCH(QColor, warning);
    form_->ford->setText(ford);
    PressKey(Qt::Key_Return);
    QCOMPARE(form_->el3->text(), el3);
    QCOMPARE(form_->el->text(), el);
    for (const char* label : kWarningLabelNames) QCOMPARE(TextColour(*form_, label), warning);
  }

  void warningLabelsTurnBlackAgain() {
    form_->ford->setText("12000");
    PressKey(Qt::Key_Return);
    for (const char* label : kWarningLabelNames) QCOMPARE(TextColour(*form_, label), kYellow);
    form_->ford->setText("6000");
    PressKey(Qt::Key_Return);
    for (const char* label : kWarningLabelNames) QCOMPARE(TextColour(*form_, label), kBlack);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  void outOfRangeShowsTheRangeMessageAndZeros() {
    form_->ford->setText("50");
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{InformationBox(kRangeMessage)});
    for (const TResultField& field : kResultFields) {
      QCOMPARE(Field(*form_, FieldName(field))->text(), QStringLiteral("0"));
      QCOMPARE(TextColour(*form_, FieldName(field)), kMaroon);
    }
    for (const char* label : kWarningLabelNames) QCOMPARE(TextColour(*form_, label), kBlack);

    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{InformationBox(kRangeMessage)});
    QCOMPARE(TextColour(*form_, "ed3"), kGreen);
  }

  // Every input is still zero, so the resonance length is 0/0.
  void unreadableFirstInputEndsInTheErrorBox() {
    const TShown before = Shown(*form_);
    form_->ford->setText("abc");
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), (std::vector<TSeenBox>{InformationBox(kConversionMessage),
                                                       ErrorBox("Invalid floating point operation.")}));
    QCOMPARE(Shown(*form_), before);
    QCOMPARE(form_->ford->text(), QStringLiteral("abc"));
    QVERIFY(form_->isVisible());

    // The window goes on: valid input computes normally.
    form_->ford->setText("6000");
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
    QCOMPARE(form_->er->text(), QStringLiteral("1065"));
    QCOMPARE(TextColour(*form_, "er"), kMaroon);  // the failed Calculate did not count
  }

  void zeroSpeedDividesByZero() {
    form_->ford->setText("0");
    PressKey(Qt::Key_Return);
    QCOMPARE(boxes_.TakeSeen(),
             (std::vector<TSeenBox>{InformationBox(kRangeMessage), ErrorBox("Floating point division by zero.")}));
    QVERIFY(form_->er->text().isEmpty());
  }

  // Results are ordinary fields: typed text stays until Calculate writes.
  void textTypedIntoAResultStaysUntilTheNextCalculate() {
    form_->er->setFocus(Qt::TabFocusReason);
    TypeText(form_->er, QString::fromUtf8("kézzel"));
    QCOMPARE(form_->er->text(), QStringLiteral("kézzel"));
    PressKey(Qt::Key_Return);
    QCOMPARE(form_->er->text(), QStringLiteral("1065"));
  }

  void clickingButton1Calculates() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->ed5->text(), QStringLiteral("18,6"));
  }

  // The separator is read again when the settings announce a change.
  void localeChangeKeepsTheRegionalSeparator() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form_.get(), &change);
    PressKey(Qt::Key_Return);
    QCOMPARE(form_->ed5->text(), QStringLiteral("18,6"));
    EnterIntegerInputs(*form_);
    PressKey(Qt::Key_Return);
    QCOMPARE(SeparatorsInResults(*form_), QStringLiteral(","));
  }

  void messagesAndFailuresGoToTheHandedBoxes() {
    TRecordedBoxes recorded;
    TForm1 form(recorded.Boxes());
    form.ford->setText("abc");
    form.Button1->click();
    form.ford->setText("50");
    form.Button1->click();
    QCOMPARE(recorded.guarded_parents, (std::vector<QWidget*>{&form, &form}));
    QCOMPARE(recorded.information,
             (std::vector<std::pair<QWidget*, QString>>{{&form, QString::fromUtf8(kConversionMessage)},
                                                        {&form, QString::fromUtf8(kRangeMessage)}}));
    QCOMPARE(recorded.failures, std::vector<QString>{QStringLiteral("Invalid floating point operation")});

    boxes_.OnNextFileDialog([](QFileDialog& dialog) { dialog.reject(); });
    form.Button2->click();
    QCOMPARE(recorded.guarded_parents.size(), std::size_t{3});
    QCOMPARE(recorded.guarded_parents.back(), &form);
    // Nothing reached the real boxes.
    QCOMPARE(boxes_.TakeSeen(), std::vector<TSeenBox>{});
  }

  void aWindowWithoutBoxesIsRefused() {
    TRecordedBoxes recorded;
    for (TWindowBoxes boxes : {TWindowBoxes{}, TWindowBoxes{recorded.Boxes().run_guarded, {}},
                               TWindowBoxes{{}, recorded.Boxes().show_information}}) {
      QVERIFY_THROWS_EXCEPTION(Exception, TForm1{boxes});
    }
  }
};

QTEST_MAIN(Form1CalculateTest)
#include "form1_calculate_test.moc"
