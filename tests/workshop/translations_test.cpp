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
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include "drawing/pdf_book.h"
#include "engine/messages.h"
#include "tests/support/pdf_tools.h"
#include "tests/workshop/window_fixture.h"
#include "workshop/drawn_design.h"
#include "workshop/page_texts.h"
#include "workshop/pages_view.h"
#include "workshop/parts_view.h"
#include "workshop/zoom_view.h"

using namespace zelvanor;

namespace {

bool Hungarian() { return QLocale::system().language() == QLocale::Hungarian; }

// The text without its spaces and line breaks, however the page set them.
QString Squeezed(const QString& text) {
  QString squeezed = text;
  squeezed.remove(QRegularExpression(QStringLiteral("\\s")));
  return squeezed;
}

}  // namespace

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
  void englishPagesAreTheFilesPages();
};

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
  auto* message = window_->findChild<QLabel*>(field + QStringLiteral("_message"));
  QVERIFY(message != nullptr && message->isVisibleTo(window_.get()));
  if (Hungarian()) {
    QCOMPARE(message->text(), engine);
  } else {
    QVERIFY2(message->text() != engine && !message->text().isEmpty(), qPrintable(message->text()));
    // English has none of the Hungarian letters.
    for (const QChar letter : QStringLiteral("áéíóöőúüű")) QVERIFY(!message->text().contains(letter));
  }
  QVERIFY(window_->StaleReason().contains(message->text()));
}

void WorkshopTranslationsTest::windowTextsSpeakTheWindowsLanguage() {
  auto* design = window_->findChild<QDockWidget*>(QStringLiteral("designDock"));
  QVERIFY(design != nullptr);
  QCOMPARE(design->windowTitle() == QStringLiteral("Design"), !Hungarian());
  auto* speed = window_->findChild<QLineEdit*>(QStringLiteral("ford"));
  QCOMPARE(speed->accessibleName() == QStringLiteral("Engine speed"), !Hungarian());
}

void WorkshopTranslationsTest::everyTextHasItsTranslation_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("complete");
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
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() != QLatin1String("translation")) continue;
    ++messages;
    const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
    const QString translation = xml.readElementText();
    if (context == QLatin1String("EngineMessage")) {
      QVERIFY2(finished && !translation.isEmpty(), qPrintable(source));
      ++engine_translated;
    } else if (complete) {
      QVERIFY2(finished && !translation.isEmpty(), qPrintable(context + QStringLiteral(": ") + source));
    }
  }
  QVERIFY(!xml.hasError());
  QVERIFY(messages > 100);
  QCOMPARE(engine_translated, 2);
}

void WorkshopTranslationsTest::shownPagesSpeakTheWindowsLanguage_data() {
  QTest::addColumn<bool>("pages_tab");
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
    window_->Views()->setCurrentWidget(window_->PagesView());
    window_->PagesView()->SelectPage(item);
    view = window_->PagesView()->View();
  } else {
    window_->Views()->setCurrentWidget(window_->PartsView());
    window_->PartsView()->SelectPart(item);
    view = window_->PartsView()->View();
  }
  QTest::qWait(20);
  const QString path = QString::fromStdString(files_->File("shown.pdf"));
  {
    QPdfWriter writer(path);
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QSizeF(view->width(), view->height()) * 25.4 / 96, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    view->render(&writer);
  }
  const std::vector<std::string> pages = PageTexts(path.toStdString());
  QCOMPARE(pages.size(), std::size_t{1});
  const QString painted = Squeezed(QString::fromStdString(pages[0]));
  const QString wanted = Squeezed(Hungarian() ? hungarian : english);
  const QString other = Squeezed(Hungarian() ? english : hungarian);
  QVERIFY2(painted.contains(wanted), qPrintable(QString::fromStdString(pages[0])));
  QVERIFY2(!painted.contains(other), qPrintable(QString::fromStdString(pages[0])));
}

// Every stroke and text of a page, as a painter records them.
QByteArray Painted(const TChamberModel& model, const TPdfBook& book, std::size_t page) {
  QPicture picture;
  QPainter painter(&picture);
  TPageCanvas canvas(painter, kPdfDevicePerMm);
  DrawBookPage(canvas, model, book, page);
  painter.end();
  return {picture.data(), static_cast<qsizetype>(picture.size())};
}

// With the files' part and section names, the English window's pages are
// the files' pages, stroke for stroke; the Hungarian window's pages are not.
void WorkshopTranslationsTest::englishPagesAreTheFilesPages() {
  const TDrawnDesign& drawn = *window_->Drawn();
  TPageTexts texts = WindowPageTexts();
  const TPageTexts files_texts;
  texts.part_name = files_texts.part_name;
  texts.section_names = files_texts.section_names;
  texts.section_tags = files_texts.section_tags;
  const TPdfBook files = PlanBook(drawn.model, drawn.paper);
  const TPdfBook window = PlanBook(drawn.model, drawn.paper, {}, texts);
  QCOMPARE(window.pages.size(), files.pages.size());
  for (std::size_t page = 0; page < files.pages.size(); ++page) {
    const bool same = Painted(drawn.model, window, page) == Painted(drawn.model, files, page);
    if (!Hungarian()) {
      QVERIFY2(same, qPrintable(QStringLiteral("page %1").arg(page + 1)));
    } else if (files.pages[page].kind == TBookPageKind::Pattern) {
      QVERIFY2(!same, qPrintable(QStringLiteral("page %1").arg(page + 1)));
    }
  }
}

QTEST_MAIN(WorkshopTranslationsTest)
#include "translations_test.moc"
