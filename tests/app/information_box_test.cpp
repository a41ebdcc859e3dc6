#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

#include "app/application_title.h"
#include "app/information_box.h"
#include "engine/messages.h"
#include "tests/support/ui_watch.h"
#include "tests/support/working_directory.h"

using namespace zelvanor;

namespace {

// What a test saw of the box while it was open.
struct SeenBox {
  QString caption;
  QString text;
  Qt::TextFormat text_format = Qt::AutoText;
  bool word_wrap = false;
  int label_count = 0;
  bool any_picture = false;
  QRect label_geometry;
  bool label_shows_all = false;
  QFont label_font;
  QRect box_geometry;
  QSize minimum_size;
  QSize maximum_size;
  Qt::WindowFlags flags;
  bool modal = false;
  QStringList button_texts;
  bool ok_is_default = false;
};

SeenBox Look(QWidget* box) {
  SeenBox seen;
  seen.caption = box->windowTitle();
  const QList<QLabel*> labels = box->findChildren<QLabel*>();
  seen.label_count = static_cast<int>(labels.size());
  for (const QLabel* label : labels) {
    if (!label->pixmap().isNull()) seen.any_picture = true;
  }
  if (!labels.isEmpty()) {
    const QLabel* label = labels.front();
    seen.text = label->text();
    seen.text_format = label->textFormat();
    seen.word_wrap = label->wordWrap();
    seen.label_geometry = label->geometry();
    seen.label_font = label->font();
    seen.label_shows_all = label->heightForWidth(label->width()) <= label->height();
  }
  seen.box_geometry = box->geometry();
  seen.minimum_size = box->minimumSize();
  seen.maximum_size = box->maximumSize();
  seen.flags = box->windowFlags();
  seen.modal = box->isModal();
  for (const QPushButton* button : box->findChildren<QPushButton*>()) {
    seen.button_texts << button->text();
    seen.ok_is_default = button->isDefault();
  }
  return seen;
}

void PressEnter(QWidget* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Return); }

// Shows the box, lets `look` see it, closes it with `close`; says whether the
// box went away without the watchdog.
bool ShowAndClose(const QString& text, SeenBox& seen, const std::function<void(QWidget*)>& close = PressEnter) {
  TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
    seen = Look(box);
    close(box);
  });
  ShowInformationBox(nullptr, text);
  return watch.Seen() && !watch.ForcedShut();
}

int HalfScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width() / 2; }

int WidestWord(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    widest = qMax(widest, metrics.horizontalAdvance(word));
  }
  return widest;
}

QString ManyWords(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i) words << QStringLiteral("rezonátor%1").arg(i);
  return words.join(u' ');
}

}  // namespace

class InformationBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    work_dir_ = std::make_unique<TWorkingDirectory>();
    QVERIFY(work_dir_->IsValid());
  }
  void cleanup() {
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    work_dir_.reset();
  }

  void IsCaptionedWithTheApplicationTitleEachTime_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("derived from ALPHA.BETA") << "Alpha";
    QTest::newRow("installed name") << "Zelvanor";
    QTest::newRow("accented") << QString::fromUtf8("Rezonátor");
  }
  void IsCaptionedWithTheApplicationTitleEachTime() {
    QFETCH(QString, title);
    SetApplicationTitle(title);
    SeenBox seen;
    QVERIFY(ShowAndClose(QStringLiteral("Szöveg"), seen));
    QCOMPARE(seen.caption, title);
  }

  void ShowsTheTextUnchangedWithoutIcon_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion message") << QString::fromUtf8(kConversionMessage);
    QTest::newRow("range message ending in !") << QString::fromUtf8(kRangeMessage);
    QTest::newRow("ends in a letter, no full stop added") << "Csak számot adj meg";
    QTest::newRow("ends in a digit") << "Hiba 5";
    QTest::newRow("markup is shown as text") << "<b>nem félkövér</b>";
    QTest::newRow("double spaces kept") << "egy  kettő";
  }
  void ShowsTheTextUnchangedWithoutIcon() {
    QFETCH(QString, text);
    SeenBox seen;
    QVERIFY(ShowAndClose(text, seen));
    QCOMPARE(seen.label_count, 1);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.text_format, Qt::PlainText);
    QVERIFY(!seen.any_picture);
    QCOMPARE(seen.button_texts, QStringList{QStringLiteral("OK")});
    QVERIFY(seen.ok_is_default);
    QVERIFY(seen.modal);
    QCOMPARE(seen.label_font, QApplication::font("QMessageBoxLabel"));
  }

  void WrapsAtHalfTheScreenWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion message") << QString::fromUtf8(kConversionMessage);
    QTest::newRow("many words") << ManyWords(200);
  }
  void WrapsAtHalfTheScreenWidth() {
    QFETCH(QString, text);
    SeenBox seen;
    QVERIFY(ShowAndClose(text, seen));
    const QFontMetrics metrics(seen.label_font);
    QVERIFY2(metrics.horizontalAdvance(text) > HalfScreenWidth(), "the row must need wrapping");
    QVERIFY(seen.word_wrap);
    QVERIFY(seen.label_shows_all);
    QVERIFY(seen.label_geometry.width() <= HalfScreenWidth());
    // Greedy wrapping fills the lines: a narrower box would mean a narrower
    // wrap width than half the screen.
    QVERIFY(seen.label_geometry.width() > HalfScreenWidth() - WidestWord(metrics, text));
    QVERIFY(seen.label_geometry.height() >= 2 * metrics.height());
  }

  void FitsAShortTextOnOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one word") << "Kész";
    QTest::newRow("a few words") << "Túl nagy szám";
  }
  void FitsAShortTextOnOneLine() {
    QFETCH(QString, text);
    SeenBox seen;
    QVERIFY(ShowAndClose(text, seen));
    const QFontMetrics metrics(seen.label_font);
    QVERIFY(seen.label_shows_all);
    QVERIFY(seen.label_geometry.height() < 2 * metrics.height());
    QVERIFY(qAbs(seen.label_geometry.width() - metrics.horizontalAdvance(text)) <= 2);
    QVERIFY(seen.box_geometry.width() < HalfScreenWidth());
  }

  void IsFixedSizeCentredWithCloseBoxOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Kész";
    QTest::newRow("long") << QString::fromUtf8(kConversionMessage);
  }
  void IsFixedSizeCentredWithCloseBoxOnly() {
    QFETCH(QString, text);
    SeenBox seen;
    QVERIFY(ShowAndClose(text, seen));
    QCOMPARE(seen.minimum_size, seen.maximum_size);
    QCOMPARE(seen.box_geometry.size(), seen.minimum_size);
    QVERIFY(seen.flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!seen.flags.testFlag(Qt::WindowContextHelpButtonHint));
    const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((seen.box_geometry.center() - screen_centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(seen.box_geometry.center().x())
                            .arg(seen.box_geometry.center().y())
                            .arg(screen_centre.x())
                            .arg(screen_centre.y())));
  }

  void ClosesByEveryWayTheUserHas_data() {
    QTest::addColumn<std::function<void(QWidget*)>>("close");
    QTest::newRow("Enter") << std::function<void(QWidget*)>(PressEnter);
    QTest::newRow("keypad Enter") << std::function<void(QWidget*)>(
        [](QWidget* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Enter, Qt::KeypadModifier); });
    QTest::newRow("Esc") << std::function<void(QWidget*)>(
        [](QWidget* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Escape); });
    QTest::newRow("Space on OK") << std::function<void(QWidget*)>(
        [](QWidget* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Space); });
    QTest::newRow("click on OK") << std::function<void(QWidget*)>(
        [](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton); });
    QTest::newRow("close box") << std::function<void(QWidget*)>([](QWidget* box) { box->close(); });
  }
  void ClosesByEveryWayTheUserHas() {
    QFETCH(std::function<void(QWidget*)>, close);
    SeenBox seen;
    QVERIFY(ShowAndClose(QString::fromUtf8(kRangeMessage), seen, close));
  }

  void StaysOpenWhenNobodyClosesIt() {
    // The watchdog itself: a box left open is reported, not waited for.
    TUiWatch watch(
        ActiveModalBox, [](QWidget*) {}, std::chrono::milliseconds(200));
    ShowInformationBox(nullptr, QStringLiteral("Nyitva marad"));
    QVERIFY(watch.Seen());
    QVERIFY(watch.ForcedShut());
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
    ShowInformationBox(&main_window, QString::fromUtf8(kRangeMessage));
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QVERIFY(active_while_open != &main_window);
    QTRY_COMPARE(QApplication::activeWindow(), &main_window);
  }

  void BlocksTheOtherWindowsWhileOpen() {
    QWidget main_window;
    auto* button = new QPushButton(QStringLiteral("Számítás"), &main_window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));
    // Through the window, as the system delivers a click, so that modality
    // applies.
    const auto click_button = [&] {
      QTest::mouseClick(main_window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    };
    TUiWatch watch(ActiveModalBox, [&](QWidget* box) {
      click_button();
      PressEnter(box);
    });
    ShowInformationBox(&main_window, QStringLiteral("Szöveg"));
    QVERIFY(watch.Seen() && !watch.ForcedShut());
    QCOMPARE(clicks, 0);
    // The same click reaches the window once the box has gone.
    click_button();
    QCOMPARE(clicks, 1);
  }

 private:
  std::unique_ptr<TWorkingDirectory> work_dir_;
};

QTEST_MAIN(InformationBoxTest)
#include "information_box_test.moc"
