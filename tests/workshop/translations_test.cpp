// The window speaks the user's language: Hungarian texts in a Hungarian
// locale, English ones otherwise, and the engine's Hungarian messages in
// English in an English window; the pages the window shows in its own
// language too. Run once in each locale.

#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include "drawing/pdf_book.h"
#include "engine/messages.h"
#include "tests/support/pdf_tools.h"
#include "tests/workshop/window_fixture.h"
#include "drawing/wave_plot.h"
#include "workshop/drawn_design.h"
#include "workshop/explore_sweep.h"
#include "workshop/explore_view.h"
#include "workshop/page_texts.h"
#include "workshop/pages_view.h"
#include "workshop/parts_view.h"
#include "workshop/waves_view.h"
#include "workshop/zoom_view.h"

using namespace zelvanor;

// The chambers the pages are checked on.
enum class TShownChamber { Straight, NegativeBelly, BentAndNested };

// Registers the enums as metatypes so that addColumn, the row operator and QFETCH can carry them
// through a test table. The macro specialises a template in the global namespace, so it stands
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(TShownChamber)
Q_DECLARE_METATYPE(zelvanor::TBookPageKind)

namespace {

// Reads the system locale, not the default one, so the environment the process starts in decides
// which half of every expectation applies. One run can check one language; the other half needs a
// second run in the other locale.
bool Hungarian() { return QLocale::system().language() == QLocale::Hungarian; }

// The text without its spaces and line breaks, however the page set them.
QString Squeezed(const QString& text) {
  // A phrase wrapped over two lines on the page still matches this way, as "2–4: Header, map and 2
  // tiles" becomes "2–4:Header,mapand2tiles". The text searched and the text sought must both go
  // through here, or neither would match the other.
  QString squeezed = text;
  squeezed.remove(QRegularExpression(QStringLiteral("\\s")));
  return squeezed;
}

}  // namespace

// Tests driven by Qt Test: each private slot runs as a test, and a slot with a partner ending in
// _data runs once for each row that partner adds. Most of them read text back from what the window
// paints and hand it to ExpectLanguage with one phrase in each language; the rest compare widget
// texts, translation files or recorded pages.
class WorkshopTranslationsTest : public TWorkshopWindowTest {
  Q_OBJECT

 private slots:
  void engineMessagesSpeakTheWindowsLanguage_data();
  void engineMessagesSpeakTheWindowsLanguage();
  void windowTextsSpeakTheWindowsLanguage();
  void everyTextHasItsTranslation_data();
  void everyTextHasItsTranslation();
  void shownPagesSpeakTheWindowsLanguage_data();
  void shownPagesSpeakTheWindowsLanguage();
  void everyKindOfPageSpeaksTheWindowsLanguage_data();
  void everyKindOfPageSpeaksTheWindowsLanguage();
  void englishPagesAreTheFilesPages();
  void shownPlotsSpeakTheWindowsLanguage_data();
  void shownPlotsSpeakTheWindowsLanguage();
  void waveNotesKeepTheirNumbers();
  void wavesSummarySpeaksTheWindowsLanguage();

 private:
  // A coarse, short run of the Waves tab, shown.
  void RunShortWaves();
  // What the view paints, printed into a PDF and read back by poppler.
  QString PaintedText(TZoomView* view);
  // The painted text holds the window's language's words, and none of the
  // other's.
  void ExpectLanguage(const QString& painted, const QString& english, const QString& hungarian);
};

// Renders the widget into a one-page PDF the size of the widget and returns the text found in it.
// The caller must have made the view's tab current first, since the widget's width and height
// become the page's size.
QString WorkshopTranslationsTest::PaintedText(TZoomView* view) {
  // Lets the event loop handle what the tab change or page choice has queued before the view is
  // rendered.
  QTest::qWait(20);
  const QString path = QString::fromStdString(files_->File("shown.pdf"));
  {
    // The writer lives in its own block so that it is gone, and the PDF complete, before PageTexts
    // opens the same path.
    QPdfWriter writer(path);
    writer.setResolution(96);
    // At 96 dots an inch one widget pixel becomes one dot of the page: a view 960 pixels wide
    // gives 960 * 25.4 / 96 = 254 mm, which is 10 inches, or 960 dots again. Change the resolution
    // and the 96 here together, or the view no longer fills the page exactly.
    writer.setPageSize(QPageSize(QSizeF(view->width(), view->height()) * 25.4 / 96, QPageSize::Millimeter));
    // With no margins the paintable area is the whole page, so nothing at the view's right or
    // bottom edge falls outside it.
    writer.setPageMargins(QMarginsF());
    view->render(&writer);
  }
  const std::vector<std::string> pages = PageTexts(path.toStdString());
  // Anything but one page gives an empty text, which holds no wanted phrase, so ExpectLanguage
  // fails on it instead of an index running past the end.
  if (pages.size() != 1) return {};
  return QString::fromStdString(pages[0]);
}

// Runs the Waves tab with a coarse cell size and 3 cycles; the rows and summary checks that say
// "after 3 cycles" depend on that number. A failed QVERIFY returns from this helper but not from
// its caller, so a caller has to look at QTest::currentTestFailed() before it uses Shown().
void WorkshopTranslationsTest::RunShortWaves() {
  TWavesView* view = window_->WavesView();
  window_->Views()->setCurrentWidget(view);
  Retype(view->findChild<QLineEdit*>(QStringLiteral("cell-size")), QStringLiteral("8"));
  Retype(view->findChild<QLineEdit*>(QStringLiteral("wave-cycles")), QStringLiteral("3"));
  // The spy is connected before the click, so a run that ends at once is still counted.
  QSignalSpy finished(view, &TWavesView::Finished);
  QTest::mouseClick(view->RunButton(), Qt::LeftButton);
  // A run may already be over when the click returns; waiting then would be for a second signal,
  // and would time out after two minutes.
  if (view->Running()) QVERIFY(finished.wait(120000));
  QVERIFY(view->Shown().has_value());
  QVERIFY2(view->Shown()->problem.isEmpty(), qPrintable(view->Shown()->problem));
}

// Chooses the wanted and the unwanted phrase by the system locale, then looks for both in the
// squeezed text. The two phrases need not translate each other, but neither may appear in the
// other language's text: a word spelt alike in both would fail in either locale. On failure the
// whole text is printed with its spaces, as it was read.
void WorkshopTranslationsTest::ExpectLanguage(const QString& painted, const QString& english,
                                              const QString& hungarian) {
  const QString squeezed = Squeezed(painted);
  const QString wanted = Squeezed(Hungarian() ? hungarian : english);
  const QString other = Squeezed(Hungarian() ? english : hungarian);
  QVERIFY2(squeezed.contains(wanted), qPrintable(painted));
  QVERIFY2(!squeezed.contains(other), qPrintable(painted));
}

// Each row gives a field, a text it must refuse and the engine's own message, which is Hungarian.
// "fast" is no number at all, while 99 reads as a number and is refused for its size.
void WorkshopTranslationsTest::engineMessagesSpeakTheWindowsLanguage_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("engine");
  QTest::newRow("conversion") << "seb"
                              << "fast" << QString::fromUtf8(kConversionMessage);
  QTest::newRow("range") << "ford"
                         << "99" << QString::fromUtf8(kRangeMessage);
}

void WorkshopTranslationsTest::engineMessagesSpeakTheWindowsLanguage() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, engine);
  Retype(InputField(field.toLatin1().constData()), text);
  // The label that shows a field's message is found by the field's name with a suffix, so "ford"
  // leads to "ford_message". isVisibleTo asks whether the label would show along with the window,
  // which holds even while the window itself is not on screen.
  auto* message = window_->findChild<QLabel*>(field + QStringLiteral("_message"));
  QVERIFY(message != nullptr && message->isVisibleTo(window_.get()));
  if (Hungarian()) {
    // The engine's text is the Hungarian wording itself, so it must come through unchanged. The
    // English branch fixes no wording: it asks for some other text that isn't empty and has none
    // of the accented letters.
    QCOMPARE(message->text(), engine);
  } else {
    QVERIFY2(message->text() != engine && !message->text().isEmpty(), qPrintable(message->text()));
    // English has none of the Hungarian letters.
    for (const QChar letter : QStringLiteral("áéíóöőúüű")) QVERIFY(!message->text().contains(letter));
  }
  // A refused input also leaves the drawings out of date, and the reason the window gives for that
  // must repeat the field's message in the same language.
  QVERIFY(window_->StaleReason().contains(message->text()));
}

void WorkshopTranslationsTest::windowTextsSpeakTheWindowsLanguage() {
  auto* design = window_->findChild<QDockWidget*>(QStringLiteral("designDock"));
  QVERIFY(design != nullptr);
  // Compares two truth values: in English the title must be "Design", and in Hungarian it must be
  // anything else. This shows that a translation was applied, not which one.
  QCOMPARE(design->windowTitle() == QStringLiteral("Design"), !Hungarian());
  auto* speed = window_->findChild<QLineEdit*>(QStringLiteral("ford"));
  QCOMPARE(speed->accessibleName() == QStringLiteral("Engine speed"), !Hungarian());
}

void WorkshopTranslationsTest::everyTextHasItsTranslation_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("complete");
  // The directory macro must expand to a string literal, because it is joined to the file name at
  // compile time. The second column says whether texts outside the engine's messages need a
  // translation too; in the English file their sources are already English.
  QTest::newRow("Hungarian") << QStringLiteral(ZELVANOR_WORKSHOP_TS_DIR "/zelvanor_workshop_hu.ts") << true;
  QTest::newRow("English") << QStringLiteral(ZELVANOR_WORKSHOP_TS_DIR "/zelvanor_workshop_en.ts") << false;
}

// The Hungarian file translates every text; the English one at least the
// engine's messages, whose sources are Hungarian.
void WorkshopTranslationsTest::everyTextHasItsTranslation() {
  QFETCH(QString, file);
  QFETCH(bool, complete);
  QFile ts(file);
  QVERIFY(ts.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&ts);
  QString context;
  QString source;
  int messages = 0;
  int engine_translated = 0;
  // Walks the file once, remembering the last context name and source text. This relies on the
  // order within the file, where a context's name comes before its messages and a message's source
  // before its translation. After readElementText the reader stands on that element's end tag, so
  // the comparisons that follow do not match it.
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() != QLatin1String("translation")) continue;
    ++messages;
    // A finished translation carries no type attribute, and a missing attribute reads as empty.
    // Any type, such as "unfinished", counts as not done.
    const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
    // A translation with child elements, as plural forms have, raises a reader error here. That
    // ends the loop, and the hasError check after it fails the test.
    const QString translation = xml.readElementText();
    if (context == QLatin1String("EngineMessage")) {
      QVERIFY2(finished && !translation.isEmpty(), qPrintable(source));
      ++engine_translated;
    } else if (complete) {
      QVERIFY2(finished && !translation.isEmpty(), qPrintable(context + QStringLiteral(": ") + source));
    }
  }
  QVERIFY(!xml.hasError());
  // A file that was empty or read wrongly would pass the loop without one check, so a least number
  // of messages is asked for.
  QVERIFY(messages > 100);
  // Exactly two engine messages are expected, the conversion and the range one. A further text in
  // the EngineMessage context needs this count raised.
  QCOMPARE(engine_translated, 2);
}

void WorkshopTranslationsTest::shownPagesSpeakTheWindowsLanguage_data() {
  QTest::addColumn<bool>("pages_tab");
  // Counted from 0: on the Pages tab 0 is the first page, 1 the header's pattern page with its map
  // and 2 its first tile; on the Parts tab 0 is the first part.
  QTest::addColumn<int>("item");  // the page, or the part
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("hungarian");
  QTest::newRow("first page's list of pages") << true << 0 << "cut list" << QString::fromUtf8("vágási lista");
  QTest::newRow("pattern page's part name") << true << 1 << "Header" << QString::fromUtf8("Leömlőcső");
  QTest::newRow("pattern page's outline colours")
      << true << 1 << "Outline: its first side is green, the seam side teal"
      << QString::fromUtf8("Körvonal: első oldala zöld, a varrat oldala türkiz");
  QTest::newRow("pattern page's key dimensions") << true << 1 << ", length " << QString::fromUtf8(", hossz ");
  QTest::newRow("map page's caption") << true << 1 << "map of its 2 true-scale pages"
                                      << QString::fromUtf8("2 valódi méretű oldal térképe");
  QTest::newRow("tile page's caption") << true << 2 << "true scale 1:1" << QString::fromUtf8("valódi méret 1:1");
  QTest::newRow("calibration bars") << true << 2 << "Both bars must measure 100 mm"
                                    << QString::fromUtf8("Mindkét vonalzónak 100 mm-esnek kell lennie");
  QTest::newRow("part's seam") << false << 0 << "seam" << QString::fromUtf8("varrat");
  QTest::newRow("part's circumference") << false << 0 << "circumference = " << QString::fromUtf8("kerület = ");
  QTest::newRow("part's inside diameter")
      << false << 0 << QString::fromUtf8("inside Ø") << QString::fromUtf8("belső Ø");
}

// What the Parts and Pages tabs paint, printed into a PDF and read back by
// poppler: the window's language, and none of the other.
void WorkshopTranslationsTest::shownPagesSpeakTheWindowsLanguage() {
  QFETCH(bool, pages_tab);
  QFETCH(int, item);
  QFETCH(QString, english);
  QFETCH(QString, hungarian);
  TZoomView* view = nullptr;
  if (pages_tab) {
    // The tab is made current before the page is chosen, so that the view is laid out at the size
    // PaintedText takes for its PDF page.
    window_->Views()->setCurrentWidget(window_->PagesView());
    window_->PagesView()->SelectPage(item);
    view = window_->PagesView()->View();
  } else {
    window_->Views()->setCurrentWidget(window_->PartsView());
    window_->PartsView()->SelectPart(item);
    view = window_->PartsView()->View();
  }
  ExpectLanguage(PaintedText(view), english, hungarian);
}

void WorkshopTranslationsTest::everyKindOfPageSpeaksTheWindowsLanguage_data() {
  QTest::addColumn<TShownChamber>("chamber");
  QTest::addColumn<TBookPageKind>("kind");  // the first page of this kind is shown
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("hungarian");
  // Takes plain UTF-8 literals and converts them in one place, so the rows can hold signs such as
  // "Ø", "–" and "ő" as they are.
  const auto row = [](const char* name, TShownChamber chamber, TBookPageKind kind, const char* english,
                      const char* hungarian) {
    QTest::newRow(name) << chamber << kind << QString::fromUtf8(english) << QString::fromUtf8(hungarian);
  };
  using enum TShownChamber;
  using enum TBookPageKind;
  row("first page's title", Straight, Chamber, "expansion chamber — side view, scale 1:10 — dimensions in mm",
      "rezonátor — oldalnézet, méretarány 1:10 — méretek mm-ben");
  row("inputs table", Straight, Chamber, "Engine speed (ford)", "Fordulatszám (ford)");
  row("inputs table's cone angle", Straight, Chamber, "Konfuzor half-cone (ksz)", "Konfúzor félkúpszög (ksz)");
  row("chamber table", Straight, Chamber, "Chamber, mm", "Rezonátor, mm");
  row("cone table", Straight, Chamber, "Cone patterns", "Kúpok kiterítése");
  row("cone table's column", Straight, Chamber, "Baffle cone", "Konfúzor");
  row("list of pages", Straight, Chamber, "2–4: Header, map and 2 tiles", "2–4: Leömlőcső, térkép és 2 lap");
  row("side view's Lr", Straight, Chamber, "(from the port to the middle of the konfuzor)",
      "(a kipufogónyílástól a konfúzor közepéig)");
  row("conventions", Straight, Chamber, "Sheet thickness 0.0 mm, no seam allowance (a butt weld)",
      "Lemezvastagság 0.0 mm, varratráhagyás nélkül (tompavarrat)");
  row("footer", Straight, Chamber, "check both 100 mm bars on each of them before cutting",
      "vágás előtt mindegyiken ellenőrizd mindkét 100 mm-es vonalzót");
  // The phrase stops at the bracket, before the value, so the row holds whatever negative length
  // the chamber comes to.
  row("negative belly's warning", NegativeBelly, Chamber, "L3 is negative (", "Az L3 negatív (");
  row("bent chamber's title", BentAndNested, Chamber, "— plan and elevation, scale 1:",
      "— felülnézet és oldalnézet, méretarány 1:");
  row("route views' names", BentAndNested, Chamber, "Elevation", "Oldalnézet");
  row("joint list's title", BentAndNested, Chamber, "Joints along the centreline", "Illesztések a középvonal mentén");
  // The numbers in the BentAndNested rows, such as 450.0 mm, 13° and 90°, belong to the design set
  // through EveryBuilderOption and kFiveBends. A change to either means going through these rows
  // too. Both languages expect the decimal point.
  row("joint list's rolled bend", BentAndNested, Chamber, "2: 450.0 mm from the port, 13°, roll 90°",
      "2: 450.0 mm a kipufogónyílástól, 13°, elfordítás 90°");
  // The two phrases are different entries of the key, not translations of each other. The check
  // still works, as each language's entry must be missing from the other's page.
  row("segments' key", BentAndNested, Chamber, "BC = Baffle cone", "Kf = Kifolyócső");
  row("segments' key example", BentAndNested, Chamber, "D2 = Diffuser 2/2, and so on",
      "D2 = Diffúzor 2/2, és így tovább");
  row("cone table of a sheet's inside", BentAndNested, Chamber, "Cone patterns, inside", "Kúpok kiterítése, belső");
  row("conventions of a seam", BentAndNested, Chamber, "a seam allowance of 5.0 mm along each part's seam edge",
      "5.0 mm varratráhagyás minden darab varratélén");
  row("cut list's title", BentAndNested, CutList, "— cut list", "— vágási lista");
  row("cut list's columns", BentAndNested, CutList, "Flat size (bounding box) Outline (cut) Area",
      "Kiterített méret (befoglaló téglalap) Körvonal (vágás) Terület");
  row("cut list's parts", BentAndNested, CutList, "Baffle cone 1/2", "Konfúzor 1/2");
  row("cut list's total", BentAndNested, CutList, "Total sheet area", "Teljes lemezterület");
  row("cut list's note", BentAndNested, CutList, "Sheet thickness 1.5 mm; each part developed",
      "Lemezvastagság 1.5 mm; minden darab");
  row("stock sheet's title", BentAndNested, StockSheet, "— stock sheet 1 of 1 — 1250.0 × 625.0 mm — scale 1:5",
      "— 1. táblalemez, összesen 1 — 1250.0 × 625.0 mm — méretarány 1:5");
  row("stock sheet's note", BentAndNested, StockSheet, "Drawn to scale 1:5, not for cutting",
      "1:5 méretarányban rajzolva, nem vágáshoz");
  row("stock sheet's parts", BentAndNested, StockSheet, "Diffuser 2/2", "Diffúzor 2/2");
}

// The first page, with its side view or a bent chamber's route views, the
// cut list and a stock sheet, as the Pages tab paints them: every text in
// the window's language, its numbers as the files write them.
void WorkshopTranslationsTest::everyKindOfPageSpeaksTheWindowsLanguage() {
  QFETCH(TShownChamber, chamber);
  QFETCH(TBookPageKind, kind);
  QFETCH(QString, english);
  QFETCH(QString, hungarian);
  // At this speed the belly's length L3 comes out negative, which brings up the warning one row
  // looks for. The Straight chamber takes neither edit and uses the design the window already
  // holds.
  if (chamber == TShownChamber::NegativeBelly) Retype(InputField("ford"), QStringLiteral("12000"));
  if (chamber == TShownChamber::BentAndNested) EditDesign(EveryBuilderOption(), kFiveBends);
  // Stale drawings would mean the book still belongs to the design before the edit, and the checks
  // below would read the wrong pages.
  QVERIFY(!window_->DrawingsStale());
  const std::vector<TBookPage>& pages = window_->Drawn()->Book().pages;
  const auto first = std::find_if(pages.begin(), pages.end(), [&](const TBookPage& page) { return page.kind == kind; });
  // Checked before the subtraction below, which for a kind the book lacks would give an index one
  // past the last page.
  QVERIFY(first != pages.end());
  window_->Views()->setCurrentWidget(window_->PagesView());
  window_->PagesView()->SelectPage(static_cast<int>(first - pages.begin()));
  ExpectLanguage(PaintedText(window_->PagesView()->View()), english, hungarian);
}

// Every stroke and text of a page, as a painter records them.
QByteArray Painted(const TChamberModel& model, const TPdfBook& book, std::size_t page) {
  // A QPicture keeps the painter's commands instead of pixels, so two pages can be compared byte
  // for byte without drawing them at any resolution.
  QPicture picture;
  QPainter painter(&picture);
  TPageCanvas canvas(painter, kPdfDevicePerMm);
  DrawBookPage(canvas, model, book, page);
  // The recording is complete once the painter ends, so this has to come before the data is read.
  // The byte array returned copies the data and outlives the picture.
  painter.end();
  return {picture.data(), static_cast<qsizetype>(picture.size())};
}

// With the files' part and section names, the English window's pages are
// the files' pages, stroke for stroke; the Hungarian window's first page,
// pattern pages, cut list and stock sheet are not (its longer header lines
// may tile a pattern otherwise, so the pages are compared by kind).
void WorkshopTranslationsTest::englishPagesAreTheFilesPages() {
  EditDesign(EveryBuilderOption(), kFiveBends);
  const TDrawnDesign& drawn = *window_->Drawn();
  TPageTexts texts = WindowPageTexts();
  const TPageTexts files_texts;
  // Part names, section names and section tags are set back to the files' own, so any difference
  // left between the two books comes from the other texts.
  texts.part_name = files_texts.part_name;
  texts.section_names = files_texts.section_names;
  texts.section_tags = files_texts.section_tags;
  const TPdfBook files = PlanBook(drawn.model, drawn.paper);
  // The texts are given when the book is planned, not when a page is painted: Painted receives
  // just the book, so what it draws differs through the plan alone.
  const TPdfBook window = PlanBook(drawn.model, drawn.paper, {}, texts);
  if (!Hungarian()) {
    QCOMPARE(window.pages.size(), files.pages.size());
    for (std::size_t page = 0; page < files.pages.size(); ++page) {
      QVERIFY2(Painted(drawn.model, window, page) == Painted(drawn.model, files, page),
               qPrintable(QStringLiteral("page %1").arg(page + 1)));
    }
    return;
  }
  const auto first_of = [](const TPdfBook& book, TBookPageKind kind) {
    const auto found = std::find_if(book.pages.begin(), book.pages.end(),
                                    [kind](const TBookPage& page) { return page.kind == kind; });
    // A kind not found gives the number of pages, which is no valid index; the check in the loop
    // below rejects it before Painted is called.
    return found == book.pages.end() ? book.pages.size() : static_cast<std::size_t>(found - book.pages.begin());
  };
  for (const TBookPageKind kind :
       {TBookPageKind::Chamber, TBookPageKind::Pattern, TBookPageKind::CutList, TBookPageKind::StockSheet}) {
    const std::size_t in_window = first_of(window, kind);
    const std::size_t in_files = first_of(files, kind);
    QVERIFY(in_window < window.pages.size() && in_files < files.pages.size());
    // One differing text is enough to pass here. Whether the single texts are the right ones is
    // left to the rows of everyKindOfPageSpeaksTheWindowsLanguage.
    QVERIFY2(Painted(drawn.model, window, in_window) != Painted(drawn.model, files, in_files),
             qPrintable(QStringLiteral("page kind %1").arg(static_cast<int>(kind))));
  }
}

// Chooses which tab a row runs and which function draws its PDF.
enum class TShownPlot { Sweep, Pulse };
Q_DECLARE_METATYPE(TShownPlot)

void WorkshopTranslationsTest::shownPlotsSpeakTheWindowsLanguage_data() {
  QTest::addColumn<TShownPlot>("plot");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("hungarian");
  const auto row = [](const char* name, TShownPlot plot, const char* english, const char* hungarian) {
    QTest::newRow(name) << plot << QString::fromUtf8(english) << QString::fromUtf8(hungarian);
  };
  const TShownPlot sweep = TShownPlot::Sweep;
  const TShownPlot pulse = TShownPlot::Pulse;
  row("sweep's title", sweep, "Expansion chamber: L1, L2, L3, L4, L5, L, Lr against ford",
      "Rezonátor: L1, L2, L3, L4, L5, L, Lr, ford függvényében");
  row("sweep's axes", sweep, "Engine speed ford (1/min)", "Fordulatszám ford (1/min)");
  row("sweep's result axis", sweep, "Length (mm)", "Hossz (mm)");
  row("sweep's fixed inputs", sweep, "Fixed inputs: szog=142", "Rögzített adatok: szog=142");
  row("sweep's design given", sweep, "Given design: ford=6000", "Megadott terv: ford=6000");
  // Phrases end before a computed value, here Lr, so that the rows do not depend on what the
  // simulation gives. The speed of 6000 is an input and may be spelt out.
  row("pulse's title", pulse, "Exhaust pulse at 6000/min, Lr = ", "Kipufogó-nyomáshullám 6000/min fordulatszámon, Lr = ");
  row("pulse's axes", pulse, "Crank angle after top centre (degrees)", "Főtengelyszög a felső holtpont után (fok)");
  row("pulse's pressure", pulse, "Pressure (kPa, absolute)", "Nyomás (kPa, abszolút)");
  row("pulse's curves", pulse, "in the middle of the belly", "a középrész közepén");
  row("pulse's marks", pulse, "port closes", "a kipufogócsatorna zár");
  // Three cycles do not settle.
  row("pulse's model note", pulse, "The transfer ports are not modelled", "Az átömlőcsatornák nincsenek a modellben");
  row("pulse's settling note", pulse, "Not settled: after 3 cycles", "Nem állandósult: 3 ciklus után");
  row("pulse's sound speed note", pulse, "Simulated mean sound speed in the chamber",
      "A szimulált átlagos hangsebesség a rezonátorban");
  row("pulse's port note", pulse, "degrees after top centre; Lr =", "fok között; Lr =");
}

// The Explore tab's plot and the Waves tab's pulse with its notes as the
// window draws them, from the data it shows through the painter it shows
// them with, into a PDF read back by poppler: the window's language, and
// none of the other. The numbers keep the files' decimal point.
void WorkshopTranslationsTest::shownPlotsSpeakTheWindowsLanguage() {
  QFETCH(TShownPlot, plot);
  QFETCH(QString, english);
  QFETCH(QString, hungarian);
  const QString path = QString::fromStdString(files_->File("plot.pdf"));
  if (plot == TShownPlot::Sweep) {
    TExploreView* view = window_->ExploreView();
    window_->Views()->setCurrentWidget(view);
    QSignalSpy finished(view, &TExploreView::Finished);
    QTest::mouseClick(view->SweepButton(), Qt::LeftButton);
    // The sweep may end within the click itself. The spy has then counted the signal already, and
    // a wait would be for another one that does not come.
    if (finished.isEmpty()) QVERIFY(finished.wait(120000));
    QVERIFY(view->Shown() != nullptr && view->Shown()->plot.has_value());
    // The file closes at the end of this block, which writes out its buffer before PageTexts reads
    // the same path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ExploreFigureBytes(*view->Shown(), path));
  } else {
    RunShortWaves();
    // If the run failed, Shown() may hold no value, and reading through it below would be
    // undefined.
    if (QTest::currentTestFailed()) return;
    const TWavesOutcome& shown = *window_->WavesView()->Shown();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(WavePlotBytes(shown.trace, path, TPaper::A4, {1200, 800}));
  }
  const std::vector<std::string> pages = PageTexts(path.toStdString());
  QCOMPARE(pages.size(), std::size_t{1});
  ExpectLanguage(QString::fromStdString(pages[0]), english, hungarian);
}

// The window's words for the notes are the files' own in English; in
// Hungarian each sentence is another, and takes the same numbers.
void WorkshopTranslationsTest::waveNotesKeepTheirNumbers() {
  const TWaveNoteTexts window = WindowWaveNoteTexts();
  // A default-constructed set holds the files' own English words, the measure the window's words
  // are held against.
  const TWaveNoteTexts files;
  const std::vector<std::pair<std::string, std::string>> pairs{
      {window.transfer, files.transfer},         {window.periodic, files.periodic},
      {window.not_settled, files.not_settled},   {window.sound_speed, files.sound_speed},
      {window.port_open, files.port_open},       {window.port_pressures, files.port_pressures},
      {window.plugging, files.plugging},         {window.implied_return, files.implied_return}};
  for (const auto& [said, english] : pairs) {
    QCOMPARE(said == english, !Hungarian());
    // Checks that each place marker from %1 to %9 is in both sentences or in neither. Were %2
    // missing from a Hungarian note that has it in English, its number would be lost. The order of
    // the markers may differ, as another language's word order can need.
    for (const char digit : std::string("123456789")) {
      const std::string mark = std::string("%") + digit;
      QVERIFY2((said.find(mark) == std::string::npos) == (english.find(mark) == std::string::npos), said.c_str());
    }
  }
  // Asked for in both languages, so the notes on the plot keep the point, unlike the summary under
  // the Run button, which follows the locale.
  QCOMPARE(window.decimal_point, std::string("."));
}

// The lines under the Run button say the run in the window's language,
// with the numbers as the window's fields write them: the pressure at the
// port's closing as the locale writes the value run.
void WorkshopTranslationsTest::wavesSummarySpeaksTheWindowsLanguage() {
  RunShortWaves();
  if (QTest::currentTestFailed()) return;
  TWavesView* view = window_->WavesView();
  const QString summary = view->Summary()->text();
  ExpectLanguage(summary, QStringLiteral("The transfer ports are not modelled"),
                 QStringLiteral("Az átömlőcsatornák nincsenek a modellben"));
  ExpectLanguage(summary, QStringLiteral("Not settled: after 3 cycles"), QStringLiteral("Nem állandósult: 3 ciklus után"));
  ExpectLanguage(summary, QStringLiteral("Plugging pulse at the port at"),
                 QStringLiteral("A visszatömő hullám a kipufogócsatornánál FHP után"));
  ExpectLanguage(summary, QStringLiteral("Lr implies the return at"), QStringLiteral("Az Lr szerint a hullám"));
  // From pascals to kilopascals: 104300 becomes 104.3, written "104.3" in English and "104,3" in
  // Hungarian.
  const double closing = view->Shown()->run.pressure_at_closing / 1000;
  const QString number = QLocale::system().toString(closing, 'f', 1);
  // Makes sure the locale really writes its own decimal sign; otherwise the comparison below could
  // pass in Hungarian with a point on both sides.
  QVERIFY(number.contains(Hungarian() ? QLatin1Char(',') : QLatin1Char('.')));
  ExpectLanguage(summary, QStringLiteral("Port pressure at closing ") + number + QStringLiteral(" kPa"),
                 QStringLiteral("A kipufogócsatorna nyomása záráskor ") + number + QStringLiteral(" kPa"));
  // The note above the results is the summary's first line.
  QCOMPARE(summary.section(QLatin1Char('\n'), 0, 0),
           view->findChild<QLabel*>(QStringLiteral("wavesTransferNote"))->text());
}

// Supplies main with an application object and runs the slots above. The class with Q_OBJECT is
// defined in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(WorkshopTranslationsTest)
#include "translations_test.moc"
