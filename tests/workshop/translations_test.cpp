// The window speaks the user's language: Hungarian texts in a Hungarian
// locale, English ones otherwise, and the engine's Hungarian messages in
// English in an English window. Run once in each locale.

#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QXmlStreamReader>

#include "engine/messages.h"
#include "tests/workshop/window_fixture.h"

using namespace zelvanor;

namespace {

bool Hungarian() { return QLocale::system().language() == QLocale::Hungarian; }

}  // namespace

class WorkshopTranslationsTest : public TWorkshopWindowTest {
  Q_OBJECT

 private slots:
  void engineMessagesSpeakTheWindowsLanguage_data();
  void engineMessagesSpeakTheWindowsLanguage();
  void windowTextsSpeakTheWindowsLanguage();
  void everyTextHasItsTranslation_data();
  void everyTextHasItsTranslation();
};

void WorkshopTranslationsTest::engineMessagesSpeakTheWindowsLanguage_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("engine");
  QTest::newRow("conversion") << "seb" << "fast" << QString::fromUtf8(kConversionMessage);
  QTest::newRow("range") << "ford" << "99" << QString::fromUtf8(kRangeMessage);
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

QTEST_MAIN(WorkshopTranslationsTest)
#include "translations_test.moc"
