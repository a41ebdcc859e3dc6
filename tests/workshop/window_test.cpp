// The workshop window driven as a builder drives it: typing computes the
// calculator's state, a refused text gets its message beside the field and
// leaves the last valid results, every edit undoes, reports and designs go
// in and out of files, and closing with changes asks.

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/calculate_command.h"
#include "engine/messages.h"
#include "report/save_command.h"
#include "tests/support/contrast.h"
#include "tests/support/report_lines.h"
#include "tests/support/given_path.h"
#include "tests/support/recording_window.h"
#include "tests/support/ui_watch.h"
#include "tests/support/whole_file.h"
#include "tests/workshop/window_fixture.h"
#include "workshop/design_dock.h"
#include "workshop/explore_view.h"
#include "workshop/options_dock.h"
#include "workshop/results_dock.h"
#include "workshop/route_dock.h"
#include "workshop/waves_view.h"

using namespace zelvanor;

namespace {

// On x86 the value of a long double fills the first 10 bytes and the rest of its storage is
// padding with no set content, so comparing sizeof bytes could fail on equal values. Comparing
// bits is stricter than ==: 0.0 and -0.0 differ here.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The colours a label paints its text and background with, read from the
// pixels it draws: the background at a corner, the text as the pixel that
// differs most from it.
std::pair<QColor, QColor> PaintedColours(QLabel& label) {
  const QImage image = label.grab().toImage();
  const QColor background = image.pixelColor(1, 1);
  QColor text = background;
  // Only a ratio above 1 replaces the text colour, so a label painted in a single colour returns
  // its background twice and fails the readability checks below.
  double farthest = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double contrast = Contrast(image.pixelColor(x, y), background);
      if (contrast > farthest) {
        farthest = contrast;
        text = image.pixelColor(x, y);
      }
    }
  }
  return {text, background};
}

// Turns the design's texts into the engine's type, in the order of kInputFields, so that whole
// sets of inputs compare in one step.
TInputTexts TextsOf(const TWorkshopDesign& design) {
  TInputTexts texts;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) texts[i] = design.inputs[i].toStdString();
  return texts;
}

// The macro has to expand to a string literal, because it is joined with the slash at compile
// time.
QString Fixture(const char* name) { return QStringLiteral(ZELVANOR_REPORT_FIXTURES "/") + QLatin1String(name); }

}  // namespace

// A slot whose name ends in _data fills the table for the slot it is named after, which then runs
// once per row. The fixture's init and cleanup run around each row too, so no row sees the edits
// of the one before.
class WorkshopWindowTest : public TWorkshopWindowTest {
  Q_OBJECT

 private slots:
  void computesTheCalculatorsState_data();
  void computesTheCalculatorsState();
  void refusedTextGetsItsMessageAndStalesTheDesign_data();
  void refusedTextGetsItsMessageAndStalesTheDesign();
  void negativeBellyWarningIsReadable();
  void refusedOptionIsNamedBesideItsField();
  void undoAndRedoRestoreEveryEdit();
  void openReportFillsTheInputs();
  void refusedReportKeepsTheDesign_data();
  void refusedReportKeepsTheDesign();
  void saveReportWritesTheCalculatorsBytes();
  void failedSaveShowsItsReason();
  void designFileRoundTripAndRefusal();
  void closingWithChangesAsks_data();
  void closingWithChangesAsks();
  void everyControlIsNamedAndTabbedInOrder();
  void openFileTellsAReportFromADesign_data();
  void openFileTellsAReportFromADesign();
  void viewMenuBringsEveryDockAndViewToTheKeyboard();
};

void WorkshopWindowTest::computesTheCalculatorsState_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  // An empty field name means that nothing is typed, so this row checks the window as it starts.
  QTest::newRow("defaults") << QString() << QString();
  QTest::newRow("engine speed") << "ford" << "12500";
  QTest::newRow("belly ratio") << "d3" << "3,25";
  QTest::newRow("konfuzor angle") << "ksz" << "11,5";
  QTest::newRow("long header") << "l1" << "100";
}

// Feeds the same texts to the window and to the calculator's own command, then requires both to
// agree to the bit in inputs and results, and to the letter in the texts shown.
void WorkshopWindowTest::computesTheCalculatorsState() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  TInputTexts typed;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) typed[i] = std::string(kInputFields[i].default_text);
  if (!field.isEmpty()) {
    Retype(InputField(field.toLatin1().constData()), text);
    // The expected texts get the same change as the window, found by the field's name, while the
    // other fields keep their defaults.
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
      if (kInputFields[i].name == field.toStdString()) typed[i] = text.toStdString();
    }
  }
  QCOMPARE(TextsOf(window_->Design()), typed);

  TRecordingWindow calculator;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) calculator.inputs[std::string(kInputFields[i].name)] = typed[i];
  TDesignState expected;
  // The comma is the decimal sign the rows are written with, as in 3,25.
  CalculateCommand(calculator, expected, U',');
  QVERIFY(window_->LastValid().has_value());
  QVERIFY(!window_->Stale());
  const TDesignState& got = window_->LastValid()->state;
  for (const TInputField& input : kInputFields) {
    // The member pointer in the field table picks the same input out of both states, so a field
    // added to the table is compared without a change here.
    QVERIFY2(SameBits(got.inputs.*input.value, expected.inputs.*input.value), input.name.data());
  }
  QTableWidget* table = window_->ResultsDock()->Table();
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    const TResultField& result = kResultFields[i];
    QVERIFY2(SameBits(result.value(got.results), result.value(expected.results)), result.name.data());
    // Equal numbers could still be formatted differently, so the shown text is compared as well.
    // Row i of the table has to stand for result i of kResultFields.
    QCOMPARE(table->item(static_cast<int>(i), 1)->text().toStdString(), calculator.texts.at(std::string(result.name)));
  }
  // The window's warning has to be visible exactly when the calculator paints irat01 yellow, so a
  // warning shown too often fails as well as one that is missing.
  QCOMPARE(window_->ResultsDock()->Warning()->isVisibleTo(window_.get()), calculator.colors.at("irat01") == clYellow);
}

void WorkshopWindowTest::refusedTextGetsItsMessageAndStalesTheDesign_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  // The first two rows hold texts that do not convert with a decimal comma; the other three
  // convert but are out of range. The expected message tells the two kinds of refusal apart.
  QTest::newRow("unreadable wave speed") << "seb" << "540 m/s" << QString::fromUtf8(kConversionMessage);
  QTest::newRow("point for a comma") << "d3" << "2.5" << QString::fromUtf8(kConversionMessage);
  QTest::newRow("engine speed too low") << "ford" << "99" << QString::fromUtf8(kRangeMessage);
  QTest::newRow("tailpipe as wide as the belly") << "d5" << "2,5" << QString::fromUtf8(kRangeMessage);
  QTest::newRow("flat konfuzor") << "ksz" << "0" << QString::fromUtf8(kRangeMessage);
}

void WorkshopWindowTest::refusedTextGetsItsMessageAndStalesTheDesign() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  // A copy taken before the refused text goes in, so the comparison further down would notice a
  // change to the window's own last valid calculation.
  const TCalculation valid = *window_->LastValid();
  Retype(InputField(field.toLatin1().constData()), text);

  for (const TInputField& input : kInputFields) {
    // Each input's message label is found by the field's name with _message added, for example
    // seb_message, so renaming either one breaks this lookup.
    auto* label = window_->findChild<QLabel*>(QString::fromUtf8(input.name.data(), input.name.size()) + "_message");
    QVERIFY(label != nullptr);
    const bool beside = field.toStdString() == input.name;
    // All the labels are checked, not just the one expected: a message must not appear beside a
    // field that was not typed into.
    QCOMPARE(label->isVisibleTo(window_.get()), beside);
    if (beside) QCOMPARE(label->text(), message);
  }
  QVERIFY(window_->Stale());
  // The one reason has to reach three places: StaleReason itself, the banner and the label in the
  // status bar.
  QVERIFY2(window_->StaleReason().contains(message), qPrintable(window_->StaleReason()));
  QVERIFY(window_->StaleBanner()->isVisibleTo(window_.get()));
  QVERIFY(window_->StaleBanner()->text().contains(window_->StaleReason()));
  auto* status = window_->statusBar()->findChild<QLabel*>(QStringLiteral("designStatus"));
  QVERIFY(status != nullptr && status->text().contains(window_->StaleReason()));

  // The last valid design stays, and its results on show.
  QVERIFY(window_->LastValid().has_value());
  QCOMPARE(window_->LastValid()->result_texts, valid.result_texts);
  QCOMPARE(window_->ResultsDock()->Table()->item(0, 1)->text().toStdString(), valid.result_texts[0]);

  // Typing the text back takes the design again.
  QString typed_back;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    // The window started on the default design, so the default text of this field is what stood
    // there before.
    if (kInputFields[i].name == field.toStdString()) typed_back = DefaultWorkshopDesign(U',').inputs[i];
  }
  Retype(InputField(field.toLatin1().constData()), typed_back);
  QVERIFY(!window_->Stale());
  QVERIFY(!window_->StaleBanner()->isVisibleTo(window_.get()));
}

void WorkshopWindowTest::negativeBellyWarningIsReadable() {
  QLabel* warning = window_->ResultsDock()->Warning();
  QVERIFY(!warning->isVisibleTo(window_.get()));
  // A header of 100 leaves a negative L3, which is the condition the warning is for; the check
  // after this line holds the test to it.
  Retype(InputField("l1"), QStringLiteral("100"));
  QVERIFY(window_->LastValid()->state.results.L3 < 0);
  QVERIFY(warning->isVisibleTo(window_.get()));
  const auto [text, background] = PaintedColours(*warning);
  // 4.5 to 1 is the contrast WCAG asks of normal text at level AA. A failure prints both colours
  // and the ratio reached.
  QVERIFY2(Contrast(text, background) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                             .arg(text.name(), background.name())
                                                             .arg(Contrast(text, background))));
  // The L3 and L rows carry the same colours as the calculator's yellow labels.
  QTableWidget* table = window_->ResultsDock()->Table();
  for (int row = 0; row < table->rowCount(); ++row) {
    // Rows are told apart by the name kept under Qt::UserRole, so neither their order nor the
    // wording in the first column matters.
    const QString name = table->item(row, 0)->data(Qt::UserRole).toString();
    const bool marked = name == "el3" || name == "el";
    // An unmarked row must have no background of its own at all, which leaves it to the table's
    // palette; a white background set by hand would fail.
    QCOMPARE(table->item(row, 1)->data(Qt::BackgroundRole).isValid(), marked);
    if (marked) {
      QVERIFY(Contrast(table->item(row, 1)->foreground().color(), table->item(row, 1)->background().color()) >= 4.5);
    }
  }
  // A message beside a field is as readable.
  Retype(InputField("seb"), QStringLiteral("x"));
  auto* message = window_->findChild<QLabel*>(QStringLiteral("seb_message"));
  const auto [message_text, message_background] = PaintedColours(*message);
  QVERIFY(Contrast(message_text, message_background) >= 4.5);
}

void WorkshopWindowTest::refusedOptionIsNamedBesideItsField() {
  auto* thickness = qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kThicknessOption));
  // 25 is refused, and the message has to mention 20.
  Retype(thickness, QStringLiteral("25"));
  QVERIFY(window_->OptionsDock()->Message(kThicknessOption)->isVisibleTo(window_.get()));
  QVERIFY(window_->OptionsDock()->Message(kThicknessOption)->text().contains(QStringLiteral("20")));
  QVERIFY(!window_->OptionsDock()->Message(kSeamOption)->isVisibleTo(window_.get()));
  // A design with a refused option is not written.
  QVERIFY(!window_->SaveDesign(QString::fromStdString(files_->File("refused.json"))));
  QVERIFY(!window_->FileMessage().isEmpty());
  // The folder must stay empty: the refusal has to come before the file is created, not leave an
  // empty one behind.
  QVERIFY(files_->Empty());
}

void WorkshopWindowTest::undoAndRedoRestoreEveryEdit() {
  const TWorkshopDesign start = window_->Design();
  // Four edits follow, one undo step each: the engine speed, the seam, the added bend and the
  // bend's position. The design is kept after the first and after the last, to compare with while
  // redoing.
  Retype(InputField("ford"), QStringLiteral("7200"));
  const TWorkshopDesign typed = window_->Design();
  QCOMPARE(typed.inputs[0], QStringLiteral("7200"));
  auto* seam = qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kSeamOption));
  Retype(seam, QStringLiteral("6"));
  window_->RouteDock()->Button("addBend")->click();
  // Setting the item's text stands in for editing the cell, and has to reach the design as a step
  // separate from adding the bend.
  window_->RouteDock()->Table()->item(0, 0)->setText(QStringLiteral("300"));
  QCOMPARE(window_->Design().route.size(), std::size_t{1});
  QCOMPARE(window_->Design().route[0].position, QStringLiteral("300"));
  const TWorkshopDesign edited = window_->Design();

  // One step per field typed into, one per route change: the keys of the
  // window's history, pressed in a field that has an undo of its own.
  QCOMPARE(window_->UndoStack().count(), 4);
  InputField("ford")->setFocus();
  // Undone in reverse order: the position, the bend, the seam, the speed. If the line edit took
  // Ctrl+Z for its own undo, the seam and the route would keep their changes and the comparison
  // would fail.
  for (int i = 0; i < 4; ++i) QTest::keyClick(InputField("ford"), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window_->Design(), start);
  QCOMPARE(InputField("ford")->text(), start.inputs[0]);
  QCOMPARE(seam->text(), start.options[kSeamOption]);
  QCOMPARE(window_->RouteDock()->Table()->rowCount(), 0);
  // Back at the step where the stack started, the window counts as unchanged again.
  QVERIFY(window_->UndoStack().isClean());

  // One redo restores only the oldest edit, the engine speed; the three calls below restore the
  // seam, the bend and its position.
  QTest::keyClick(InputField("ford"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(window_->Design(), typed);
  QCOMPARE(InputField("ford")->text(), QStringLiteral("7200"));
  window_->UndoStack().redo();
  window_->UndoStack().redo();
  window_->UndoStack().redo();
  QCOMPARE(window_->Design(), edited);
  QCOMPARE(window_->RouteDock()->Table()->item(0, 0)->text(), QStringLiteral("300"));
}

void WorkshopWindowTest::openReportFillsTheInputs() {
  // A speed that differs from the report's, so the test cannot pass on a window that opening left
  // untouched.
  Retype(InputField("ford"), QStringLiteral("9000"));
  QVERIFY(window_->OpenReport(Fixture("worked_report.txt")));
  QCOMPARE(window_->FileMessage(), QString());
  // The worked report is that of the default texts.
  QCOMPARE(TextsOf(window_->Design()), TextsOf(DefaultWorkshopDesign(U',')));
  QVERIFY(!window_->Stale());
  QCOMPARE(window_->ResultsDock()->Table()->item(8, 1)->text(), QStringLiteral("1065"));
  // Named after the file, as the command line's --from-report names it.
  QCOMPARE(window_->Design().options[kNameOption], QStringLiteral("worked_report"));
  // Opening is an edit like any other.
  window_->UndoStack().undo();
  QCOMPARE(window_->Design().inputs[0], QStringLiteral("9000"));
  QCOMPARE(window_->Design().options[kNameOption], DefaultWorkshopDesign(U',').options[kNameOption]);
}

void WorkshopWindowTest::refusedReportKeepsTheDesign_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  const std::string worked = ReadWholeFile(Fixture("worked_report.txt").toStdString());
  QTest::newRow("not a report") << QByteArray("a shopping list\r\n") << "does not fit a report";
  // The row's printed D3 no longer follows from the report's inputs, so the file still has the
  // form of a report but contradicts itself.
  QTest::newRow("edited result")
      << QByteArray::fromStdString(ReplaceLine(worked, 22, "      D3 =    80.0 mm"))
      << "its inputs give";
  QTest::newRow("fault")
      << QByteArray::fromStdString(ReadWholeFile(Fixture("konfuzor_fault_report.txt").toStdString()))
      << QString::fromUtf8(kRangeMessage);
  // 70 * 1024 is 71680 bytes of spaces. They are no report either, so the expected reason shows
  // that size is judged before content.
  QTest::newRow("too large") << QByteArray(70 * 1024, ' ') << "too large";
}

void WorkshopWindowTest::refusedReportKeepsTheDesign() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  const std::string path = files_->File("refused.txt");
  WriteWholeFile(path, bytes.toStdString());
  // An edit made first gives the design and the history something to lose: a refusal that reset
  // the window to its defaults would show in the checks below.
  Retype(InputField("szog"), QStringLiteral("150"));
  const TWorkshopDesign before = window_->Design();
  const int steps = window_->UndoStack().count();
  QVERIFY(!window_->OpenReport(QString::fromStdString(path)));
  QVERIFY2(window_->FileMessage().contains(reason), qPrintable(window_->FileMessage()));
  QCOMPARE(window_->Design(), before);
  // A refused file must not leave a step that undoes nothing.
  QCOMPARE(window_->UndoStack().count(), steps);
  auto* message = window_->findChild<QLabel*>(QStringLiteral("fileMessage"));
  QVERIFY(message != nullptr && message->isVisibleTo(window_.get()));
}

void WorkshopWindowTest::saveReportWritesTheCalculatorsBytes() {
  // Both texts differ from a fresh window's, so the saved report has to carry typed values and not
  // just defaults.
  Retype(InputField("d1"), QStringLiteral("34"));
  Retype(InputField("dsz"), QStringLiteral("4,25"));
  const QString path = QString::fromStdString(files_->File("workshop.txt"));
  QVERIFY(window_->SaveReport(path));

  // The calculator's Save of a Calculate of the same texts.
  TRecordingWindow calculator;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    // The calculator gets its texts from the window's design, so both reports start from the same
    // inputs.
    calculator.inputs[std::string(kInputFields[i].name)] = window_->Design().inputs[i].toStdString();
  }
  TDesignState state;
  CalculateCommand(calculator, state, U',');
  TGivenPath chooser(files_->File("calculator.txt"));
  SaveCommand(chooser, state);
  const std::string written = ReadWholeFile(path.toStdString());
  // The sizes are compared first because QCOMPARE prints both numbers on a mismatch, while the
  // check of the bytes only says that they differ.
  QCOMPARE(written.size(), std::size_t{ReadWholeFile(files_->File("calculator.txt")).size()});
  QVERIFY(written == ReadWholeFile(files_->File("calculator.txt")));
  // Two files could agree and both be wrong; finding the typed 34 printed as 34.0 ties them to the
  // input.
  QVERIFY(written.find("34.0") != std::string::npos);
}

void WorkshopWindowTest::failedSaveShowsItsReason() {
  // The folders on this path do not exist, so the file cannot be created, and the message has to
  // name the whole path.
  const QString missing = QString::fromStdString(files_->File("no/such/folder/report.txt"));
  QVERIFY(!window_->SaveReport(missing));
  QVERIFY2(window_->FileMessage().contains(missing), qPrintable(window_->FileMessage()));
  // A stale design is not saved as a report: it is not the one on show.
  Retype(InputField("ford"), QStringLiteral("x"));
  QVERIFY(!window_->SaveReport(QString::fromStdString(files_->File("stale.txt"))));
  QVERIFY(window_->FileMessage().contains(window_->StaleReason()));
  // Covers both attempts: neither the missing folders nor the stale report may have been created.
  QVERIFY(files_->Empty());
}

void WorkshopWindowTest::designFileRoundTripAndRefusal() {
  // Touches each part of a design, namely an input, a number option, a text option and the route,
  // so the round trip would notice a part that is not written or not read back.
  Retype(InputField("ford"), QStringLiteral("8000"));
  Retype(qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kThicknessOption)), QStringLiteral("1,5"));
  Retype(qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kNameOption)), QStringLiteral("Tuned"));
  window_->RouteDock()->Button("addBend")->click();
  window_->RouteDock()->Table()->item(0, 0)->setText(QStringLiteral("300"));
  const TWorkshopDesign saved = window_->Design();
  const QString path = QString::fromStdString(files_->File("tuned.json"));
  QVERIFY(window_->SaveDesign(path));
  // Saving moves the clean mark to the present step, and the window's modified flag has to follow
  // it.
  QVERIFY(window_->UndoStack().isClean());
  QVERIFY(!window_->isWindowModified());

  // Replaces the saved design so that opening has something to restore, and makes the window
  // modified so that the clean state after opening is a real change.
  window_->Edit(DefaultWorkshopDesign(U','), QStringLiteral("reset"), -1);
  QVERIFY(window_->isWindowModified());
  QVERIFY(window_->OpenDesign(path));
  QCOMPARE(window_->Design(), saved);
  QVERIFY(window_->UndoStack().isClean());

  QFile other(QString::fromStdString(files_->File("future.json")));
  QVERIFY(other.open(QIODevice::WriteOnly));
  // The format name is the right one and only the version is not accepted, so the refusal must
  // come from the version, which the message has to contain.
  other.write(R"({"format": "zelvanor-design", "version": 2})");
  other.close();
  window_->Edit(DefaultWorkshopDesign(U','), QStringLiteral("reset"), -1);
  QVERIFY(!window_->OpenDesign(other.fileName()));
  QVERIFY2(window_->FileMessage().contains(QStringLiteral("2")), qPrintable(window_->FileMessage()));
  // The refused file leaves the design set just before it, not a half-read one.
  QCOMPARE(window_->Design(), DefaultWorkshopDesign(U','));
}

void WorkshopWindowTest::closingWithChangesAsks_data() {
  QTest::addColumn<bool>("edit");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("closed");
  // Nothing is asked in this row, so its answer is never clicked.
  QTest::newRow("no changes") << false << int(QMessageBox::Discard) << false << true;
  QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << true;
  QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << true << false;
}

void WorkshopWindowTest::closingWithChangesAsks() {
  QFETCH(bool, edit);
  QFETCH(int, answer);
  QFETCH(bool, asked);
  QFETCH(bool, closed);
  if (edit) Retype(InputField("seb"), QStringLiteral("560"));
  // This box is answered here, with the button the row names.
  boxes_.reset();
  QString question;
  // Set up before close(), which returns only once the question it may ask is answered. The text
  // is copied out in here because the box no longer exists for the checks afterwards.
  const TUiWatch watch(ActiveModalBox, [&question, answer](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    QVERIFY(box != nullptr);
    question = box->text();
    QCOMPARE(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
  });
  QCOMPARE(window_->close(), closed);
  QCOMPARE(watch.Seen(), asked);
  QVERIFY(!watch.ForcedShut());
  // After Cancel the window is still open with its change; the fixture's cleanup marks the history
  // clean before destroying it, so no second question comes up.
  QCOMPARE(window_->isVisible(), !closed);
  if (asked) QVERIFY(!question.isEmpty());
}

void WorkshopWindowTest::everyControlIsNamedAndTabbedInOrder() {
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    // Only widgets that can take the focus need a name here, and those hidden within the window
    // are passed over.
    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window_.get())) continue;
    // A scroll bar, a scroll area's viewport and a button with a text say
    // what they are by themselves.
    if (widget->inherits("QScrollBar") || widget->parentWidget()->inherits("QAbstractScrollArea")) continue;
    // Qt's own tab bar of the docks tabbed together names each tab by its dock.
    if (widget->inherits("QTabBar") && widget->parentWidget() == window_.get()) continue;
    // A button showing only an icon has no text to go by, so it falls through to the check of its
    // accessible name.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && !button->text().isEmpty()) continue;
    QVERIFY2(!widget->accessibleName().isEmpty(),
             qPrintable(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()));
  }
  // Tab walks the inputs in the engine's order, then the options.
  window_->activateWindow();
  // Without an active window QApplication::focusWidget() is null and the key clicks below would
  // have no target.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  InputField("ford")->setFocus();
  // Starts at 1 because index 0 is ford, which already has the focus. Each Tab goes to whichever
  // widget holds it, so a wrong stop fails at once.
  for (std::size_t i = 1; i < kInputFields.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), InputField(kInputFields[i].name.data()));
  }
  // One more Tab from the last input has to land on the thickness option with nothing in between.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), window_->OptionsDock()->Field(kThicknessOption));
}

void WorkshopWindowTest::openFileTellsAReportFromADesign_data() {
  QTest::addColumn<QString>("file_name");
  QTest::addColumn<bool>("design");
  // The name says nothing: a design saved as .txt, a report as .json.
  QTest::newRow("report as .txt") << "saved.txt" << false;
  QTest::newRow("report as .json") << "saved.json" << false;
  QTest::newRow("design as .json") << "saved.json" << true;
  QTest::newRow("design as .txt") << "saved.txt" << true;
}

void WorkshopWindowTest::openFileTellsAReportFromADesign() {
  QFETCH(QString, file_name);
  QFETCH(bool, design);
  const QString path = QString::fromStdString(files_->File(file_name.toStdString()));
  // The speed that goes into the design file; a report brings its own 6000 instead.
  Retype(InputField("ford"), QStringLiteral("8000"));
  if (design) {
    Retype(qobject_cast<QLineEdit*>(window_->OptionsDock()->Field(kNameOption)), QStringLiteral("Mine"));
    QVERIFY(window_->SaveDesign(path));
  } else {
    WriteWholeFile(path.toStdString(), ReadWholeFile(Fixture("worked_report.txt").toStdString()));
  }
  window_->Edit(DefaultWorkshopDesign(U','), QStringLiteral("reset"), -1);
  // 7000 is in neither file, so the speed found after opening, 8000 or 6000, can only come from
  // the file.
  Retype(InputField("ford"), QStringLiteral("7000"));
  QVERIFY2(window_->OpenFile(path), qPrintable(window_->FileMessage()));
  QCOMPARE(window_->Design().inputs[0], design ? QStringLiteral("8000") : QStringLiteral("6000"));
  // A design brings the name stored in it, while a report is named after its file without the
  // extension, so saved.json gives saved.
  QCOMPARE(window_->Design().options[kNameOption], design ? QStringLiteral("Mine") : QStringLiteral("saved"));
  // Only a design file becomes the window's own file and leads its title; a report is merely read
  // in.
  QCOMPARE(window_->windowTitle().startsWith(QFileInfo(path).fileName()), design);
}

void WorkshopWindowTest::viewMenuBringsEveryDockAndViewToTheKeyboard() {
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  auto* menu = window_->findChild<QMenu*>(QStringLiteral("viewMenu"));
  QVERIFY(menu != nullptr);
  // The route stands behind the options, out of the tab chain.
  window_->findChild<QAction*>(QStringLiteral("optionsDockAction"))->trigger();
  // An empty visible region shows that the route's table is really covered before its action is
  // tried, so bringing it forward below proves something.
  QVERIFY(QTest::qWaitFor([&] { return window_->RouteDock()->Table()->visibleRegion().isEmpty(); }));
  // Pairs each menu action with the widget that must have the focus once its dock is shown.
  const struct {
    const char* action;
    QWidget* focus;
  } docks[] = {
      {"routeDockAction", window_->RouteDock()->Table()},
      {"optionsDockAction", window_->OptionsDock()->Field(0)},
      {"resultsDockAction", window_->ResultsDock()->Table()},
      {"designDockAction", window_->DesignDock()->Field(0)},
  };
  for (const auto& dock : docks) {
    auto* action = window_->findChild<QAction*>(QLatin1String(dock.action));
    QVERIFY2(action != nullptr, dock.action);
    QVERIFY(!action->text().isEmpty());
    action->trigger();
    // Raising a dock and moving the focus may take some turns of the event loop, hence the wait.
    // Both conditions are needed, since being visible does not bring the keyboard along.
    QVERIFY2(QTest::qWaitFor([&] { return !dock.focus->visibleRegion().isEmpty() && dock.focus->hasFocus(); }),
             dock.action);
  }
  // A closed dock comes back.
  window_->findChild<QDockWidget*>(QStringLiteral("routeDock"))->close();
  window_->findChild<QAction*>(QStringLiteral("routeDockAction"))->trigger();
  QVERIFY(QTest::qWaitFor([&] {
    return !window_->RouteDock()->Table()->visibleRegion().isEmpty() && window_->RouteDock()->Table()->hasFocus();
  }));

  // The Explore and Waves tabs are made when first shown, not at the start.
  QVERIFY(window_->findChild<TExploreView*>() == nullptr);
  QVERIFY(window_->findChild<TWavesView*>() == nullptr);

  // Every view of the central tabs has its entry, as the menu opens.
  emit menu->aboutToShow();
  QTabWidget* views = window_->Views();
  // Backwards, so that the first tab is tried while another one is current and its entry has to
  // switch, not just find it shown.
  for (int i = views->count() - 1; i >= 0; --i) {
    auto* action = menu->findChild<QAction*>(QStringLiteral("viewTab%1").arg(i));
    QVERIFY(action != nullptr);
    // The ampersands that mark shortcut letters are dropped on both sides, as the menu and the
    // tabs may place them differently.
    QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), QString(views->tabText(i)).remove(QLatin1Char('&')));
    action->trigger();
    QCOMPARE(views->currentIndex(), i);
  }
  // Shown from the menu, each was made inside its tab and took the focus.
  QWidget* const made[] = {window_->findChild<TExploreView*>(), window_->findChild<TWavesView*>()};
  for (QWidget* view : made) {
    QVERIFY(view != nullptr);
    // The view's parent has to be a page of the tab widget; indexOf gives -1 for any other widget.
    const int tab = views->indexOf(view->parentWidget());
    QVERIFY(tab >= 0);
    // The loop above ended on tab 0, so the view is brought forward again before its focus is
    // judged.
    menu->findChild<QAction*>(QStringLiteral("viewTab%1").arg(tab))->trigger();
    QVERIFY(QTest::qWaitFor([&] {
      QWidget* focus = QApplication::focusWidget();
      // The focus may sit on the view itself or on a control inside it.
      return view->isVisible() && focus && (focus == view || view->isAncestorOf(focus));
    }));
  }
}

// Supplies a main with a QApplication, which widgets need, and runs the slots of the class.
QTEST_MAIN(WorkshopWindowTest)
#include "window_test.moc"
