// The window as built: every member where the layout puts it, with its
// caption, font, colour and tab stop; the counts of each kind; the window's
// caption, place, size and scroll bars.

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

#include "Unit1/form1.h"
#include "Unit1/save_dialog.h"
#include "engine/input_fields.h"
#include "tests/Unit1/main_window_test.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"

using namespace zelvanor;

namespace {

enum class Kind { kLabel, kEdit, kButton };
enum class Font { kCaption, kField, kTitle, kSign, kCredits };
enum class Colour { kWindowText, kBlack, kMaroon };

struct TExpected {
  QString name;
  Kind kind;
  QRect geometry;
  QString text;  // null: ours to choose (the credit lines)
  Font font;
  Colour colour;
  int tab = -1;
};

// The layout as its designer describes it: rows of a few columns, each row
// at a fixed pitch.
std::vector<TExpected> ExpectedLayout() {
  std::vector<TExpected> e;
  auto label = [&e](const char* name, int left, int top, int width, int height, const char* text, Font font,
                    Colour colour) {
    e.push_back({QString::fromLatin1(name), Kind::kLabel, QRect(left, top, width, height),
                 text == nullptr ? QString() : QString::fromUtf8(text), font, colour});
  };
  auto field = [&e](const char* name, int left, int top, const char* text, Colour colour, int tab) {
    e.push_back({QString::fromLatin1(name), Kind::kEdit, QRect(left, top, 65, 27), QString::fromUtf8(text),
                 Font::kField, colour, tab});
  };

  label("Label6", 24, 8, 383, 32, "Zelvanor", Font::kTitle, Colour::kMaroon);

  struct InputRow {
    const char* caption_name;
    int caption_width;
    const char* caption;
    const char* factor_name;  // rows 4 to 7
    const char* factor;
    const char* sign_name;
    const char* field;
    const char* text;
    int tab;
    const char* unit_name;  // not in rows 4 to 7
    int unit_width;
    const char* unit;
  };
  const InputRow inputs[] = {
      {"Label2", 115, "Fordulatszám :", nullptr, nullptr, nullptr, "ford", "6000", 0, "Label8", 41, "1/min"},
      {"Label3", 166, "Főtengely elfordulás :", nullptr, nullptr, nullptr, "szog", "142", 1, "Label9", 24, "fok"},
      {"Label4", 114, "Gázsebesség :", nullptr, nullptr, nullptr, "seb", "540", 2, "Label10", 27, "m/s"},
      {"Label13", 31, "D1 :", nullptr, nullptr, nullptr, "d1", "30", 5, "Label14", 28, "mm"},
      {"Label15", 31, "D3 :", "Label18", "D1", "Label30", "d3", "2,5", 6, nullptr, 0, nullptr},
      {"Label17", 31, "D5 :", "Label20", "D1", "Label31", "d5", "0,62", 7, nullptr, 0, nullptr},
      {"Label19", 29, "L1 :", "Label21", "D1", "Label33", "l1", "10", 8, nullptr, 0, nullptr},
      {"Label22", 29, "L5 :", "Label23", "D5", "Label32", "l5", "10", 9, nullptr, 0, nullptr},
      {"Label24", 160, "Diffúzor félkúpszög :", nullptr, nullptr, nullptr, "dsz", "3,5", 10, "Label28", 24, "fok"},
      {"Label26", 171, "Konfúzor félkúpszög :", nullptr, nullptr, nullptr, "ksz", "7", 11, "Label29", 24, "fok"},
  };
  for (int i = 0; i < 10; ++i) {
    const InputRow& row = inputs[i];
    const int top = 72 + 32 * i;
    const Colour colour = i < 3 ? Colour::kWindowText : Colour::kBlack;
    label(row.caption_name, 24, top, row.caption_width, 19, row.caption, Font::kCaption, colour);
    if (row.factor_name != nullptr) {
      label(row.factor_name, 152, top, 21, 19, row.factor, Font::kCaption, Colour::kBlack);
      label(row.sign_name, 184, top, 6, 14, "x", Font::kSign, Colour::kBlack);
    }
    field(row.field, 200, 64 + 32 * i, row.text, colour, row.tab);
    if (row.unit_name != nullptr) {
      label(row.unit_name, 272, top, row.unit_width, 19, row.unit, Font::kCaption, colour);
    }
  }

  struct ResultRow {
    const char* caption_name;
    int caption_width;
    const char* caption;
    const char* field;
    int tab;
    const char* unit_name;
  };
  const ResultRow results[] = {
      {"Label5", 31, "D3 :", "ed3", 3, "Label11"},   {"Label16", 31, "D5 :", "ed5", 12, "Label39"},
      {"Label25", 29, "L1 :", "el1", 13, "Label40"}, {"Label27", 29, "L2 :", "el2", 14, "Label41"},
      {"irat01", 29, "L3 :", "el3", 15, "irat02"},   {"Label35", 29, "L4 :", "el4", 16, "Label43"},
      {"Label36", 29, "L5 :", "el5", 17, "Label44"}, {"irat03", 20, "L :", "el", 26, "irat04"},
      {"Label60", 26, "Lr :", "er", 35, "Label61"},
  };
  for (int i = 0; i < 9; ++i) {
    const ResultRow& row = results[i];
    const int top = 72 + 32 * i;
    const Colour colour = i == 0 ? Colour::kWindowText : Colour::kBlack;
    label(row.caption_name, 352, top, row.caption_width, 19, row.caption, Font::kCaption, colour);
    field(row.field, 392, 64 + 32 * i, "", Colour::kBlack, row.tab);
    label(row.unit_name, 464, top, 28, 19, "mm", Font::kCaption, colour);
  }

  label("Label34", 560, 40, 61, 19, "Diffúzor", Font::kCaption, Colour::kBlack);
  label("Label42", 648, 40, 72, 19, "Konfúzor", Font::kCaption, Colour::kBlack);
  struct ConeRow {
    const char* label_name;
    int label_width;
    const char* caption;
    const char* diffuser;
    int diffuser_tab;
    const char* konfuzor;
    int konfuzor_tab;
    const char* unit_name;
    const char* unit;
  };
  const ConeRow cone[] = {
      {"Label37", 15, "t :", "ebetad", 18, "ebetak", 27, "Label45", "fok"},
      {"Label38", 19, "a :", "ead", 19, "eak", 28, "Label46", "mm"},
      {"Label47", 20, "b :", "ebd", 20, "ebk", 29, "Label53", "mm"},
      {"Label48", 19, "c :", "ecd", 21, "eck", 30, "Label54", "mm"},
      {"Label49", 20, "d :", "edd", 22, "edk", 31, "Label55", "mm"},
      {"Label50", 19, "e :", "eed", 23, "eek", 32, "Label56", "mm"},
      {"Label51", 15, "f :", "efd", 24, "efk", 33, "Label57", "mm"},
      {"Label52", 20, "g :", "egd", 25, "egk", 34, "Label58", "mm"},
  };
  for (int i = 0; i < 8; ++i) {
    const ConeRow& row = cone[i];
    const int top = 72 + 32 * i;
    label(row.label_name, 536, top, row.label_width, 19, row.caption, Font::kCaption, Colour::kBlack);
    // The lower half of the diffuser column starts maroon.
    field(row.diffuser, 560, 64 + 32 * i, "", i >= 4 ? Colour::kMaroon : Colour::kBlack, row.diffuser_tab);
    field(row.konfuzor, 648, 64 + 32 * i, "", Colour::kBlack, row.konfuzor_tab);
    label(row.unit_name, 728, top, QByteArray(row.unit) == "fok" ? 24 : 28, 19, row.unit, Font::kCaption,
          Colour::kBlack);
  }

  e.push_back({"Button1", Kind::kButton, QRect(64, 408, 137, 33), QString::fromUtf8("Számítás"), Font::kCaption,
               Colour::kMaroon, 4});
  e.push_back({"Button2", Kind::kButton, QRect(544, 336, 185, 33), QString::fromUtf8("Mentés  *.txt  fileba"),
               Font::kCaption, Colour::kBlack, 36});

  label("Label1", 632, 392, 118, 14, nullptr, Font::kCredits, Colour::kMaroon);
  label("Label59", 632, 408, 138, 14, nullptr, Font::kCredits, Colour::kMaroon);
  label("Label7", 632, 424, 127, 14, nullptr, Font::kCredits, Colour::kMaroon);
  label("Label12", 632, 440, 57, 14, nullptr, Font::kCredits, Colour::kMaroon);
  return e;
}

struct TFontExpected {
  QString face;
  int pixel_size;
  bool bold;
};

TFontExpected FontFor(Font font) {
  switch (font) {
    case Font::kCaption:
      return {"Arial", 16, true};
    case Font::kField:
      return {"Bookman Old Style", 15, false};
    case Font::kTitle:
      return {"Arial", 27, true};
    case Font::kSign:
      return {"Arial", 11, true};
    case Font::kCredits:
      return {"Arial", 11, false};
  }
  return {};
}

QColor ColourFor(Colour colour) {
  switch (colour) {
    case Colour::kWindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
    case Colour::kBlack:
      return QColor(0, 0, 0);
    case Colour::kMaroon:
      return QColor(128, 0, 0);
  }
  return {};
}

// The faces the desktop stands in for the ones the layout names.
bool IsArialOrMetricTwin(const QString& family) { return family == "Arial" || family.startsWith("Liberation Sans"); }
bool IsBookman(const QString& family) { return family.contains("Bookman"); }

}  // namespace

class Form1LayoutTest : public TMainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(environment_.IsValid()); }

  void member_data() {
    QTest::addColumn<int>("index");
    const std::vector<TExpected> expected = ExpectedLayout();
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
      QTest::newRow(qPrintable(expected[static_cast<std::size_t>(i)].name)) << i;
    }
  }

  void member() {
    QFETCH(int, index);
    const TExpected expected = ExpectedLayout()[static_cast<std::size_t>(index)];

    auto* control = qobject_cast<QWidget*>(form_->Member(expected.name));
    QVERIFY2(control != nullptr, qPrintable(expected.name + " is missing"));
    QCOMPARE(control->parentWidget(), form_->ClientArea());
    QCOMPARE(control->geometry(), expected.geometry);
    QVERIFY(control->isVisible());

    QString text;
    QPalette::ColorRole text_role = QPalette::WindowText;
    switch (expected.kind) {
      case Kind::kLabel: {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY2(label != nullptr, "not a label");
        text = label->text();
        break;
      }
      case Kind::kEdit: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY2(edit != nullptr, "not an edit field");
        text = edit->text();
        text_role = QPalette::Text;
        QVERIFY2(!edit->isReadOnly(), "result fields are ordinary editable fields");
        // Any text: no filter, no mask; the length is capped at Qt's default,
        // far beyond any number, so that a huge paste cannot freeze the window.
        QCOMPARE(edit->maxLength(), 32767);
        QVERIFY(edit->validator() == nullptr && edit->inputMask().isEmpty());
        break;
      }
      case Kind::kButton: {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY2(button != nullptr, "not a push button");
        text = button->text();
        text_role = QPalette::ButtonText;
        break;
      }
    }
    if (expected.text.isNull()) {
      QVERIFY2(!text.isEmpty(), "a credit line has a text");
    } else {
      QCOMPARE(text, expected.text);
    }

    const TFontExpected font = FontFor(expected.font);
    QCOMPARE(control->font().family(), font.face);
    QCOMPARE(control->font().pixelSize(), font.pixel_size);
    QCOMPARE(control->font().bold(), font.bold);
    const QString resolved = QFontInfo(control->font()).family();
    if (font.face == "Arial") {
      QVERIFY2(IsArialOrMetricTwin(resolved), qPrintable("Arial came out as " + resolved));
    } else {
      QVERIFY2(IsBookman(resolved), qPrintable("Bookman Old Style came out as " + resolved));
    }

    QCOMPARE(control->palette().color(text_role), ColourFor(expected.colour));

    if (expected.tab >= 0) {
      QVERIFY2(control->focusPolicy() & Qt::TabFocus, "a tab stop");
    } else {
      QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
  }

  // The label sizes are those of their captions in the caption font, so a
  // face that stands in badly for Arial shows here.
  void captionsFitTheirLabels_data() {
    QTest::addColumn<int>("index");
    const std::vector<TExpected> expected = ExpectedLayout();
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
      const TExpected& row = expected[static_cast<std::size_t>(i)];
      if (row.kind == Kind::kLabel && (row.font == Font::kCaption || row.font == Font::kSign)) {
        QTest::newRow(qPrintable(row.name)) << i;
      }
    }
  }

  void captionsFitTheirLabels() {
    QFETCH(int, index);
    const TExpected expected = ExpectedLayout()[static_cast<std::size_t>(index)];
    auto* label = qobject_cast<QLabel*>(form_->Member(expected.name));
    QVERIFY(label != nullptr);
    const int advance = QFontMetrics(label->font()).horizontalAdvance(label->text());
    QVERIFY2(
        qAbs(advance - expected.geometry.width()) <= 4,
        qPrintable(QStringLiteral("caption %1 px wide in a label of %2").arg(advance).arg(expected.geometry.width())));
  }

  void creditLinesFitTheirLabels() {
    for (const char* name : {"Label1", "Label59", "Label7", "Label12"}) {
      auto* label = qobject_cast<QLabel*>(form_->Member(QString::fromLatin1(name)));
      QVERIFY(label != nullptr);
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(), name);
    }
  }

  void defaultTextsAreTheEngineDefaults() {
    for (const TInputField& input : kInputFields) {
      auto* field = qobject_cast<QLineEdit*>(form_->Member(QString::fromUtf8(input.name.data(), input.name.size())));
      QVERIFY(field != nullptr);
      QCOMPARE(field->text().toStdString(), std::string(input.default_text));
    }
  }

  void countsOfEachKind() {
    const QObjectList children = form_->ClientArea()->children();
    int labels = 0;
    int edits = 0;
    int buttons = 0;
    QSet<QString> names;
    for (QObject* child : children) {
      if (!child->isWidgetType()) continue;
      if (qobject_cast<QLabel*>(child) != nullptr) {
        ++labels;
      } else if (qobject_cast<QLineEdit*>(child) != nullptr) {
        ++edits;
      } else if (qobject_cast<QPushButton*>(child) != nullptr) {
        ++buttons;
      } else {
        QFAIL(qPrintable("an unexpected control: " + QString::fromLatin1(child->metaObject()->className())));
      }
      names.insert(child->objectName());
    }
    QCOMPARE(labels, 65);
    QCOMPARE(edits, 35);
    QCOMPARE(buttons, 2);
    QCOMPARE(form_->findChildren<TSaveDialog*>().size(), 1);
    QVERIFY(form_->SaveDialog1 != nullptr);
    QCOMPARE(form_->SaveDialog1->objectName(), QStringLiteral("SaveDialog1"));
    names.insert(form_->SaveDialog1->objectName());
    QCOMPARE(names.size(), 103);

    // Every member the layout lists, and nothing else.
    QSet<QString> expected_names{QStringLiteral("SaveDialog1")};
    for (const TExpected& row : ExpectedLayout()) expected_names.insert(row.name);
    QCOMPARE(names, expected_names);
  }

  void namedMembersPointAtTheirControls() {
    const std::map<QString, QObject*> named = {
        {"ford", form_->ford},       {"szog", form_->szog},       {"seb", form_->seb},
        {"d1", form_->d1},           {"d3", form_->d3},           {"d5", form_->d5},
        {"l1", form_->l1},           {"l5", form_->l5},           {"dsz", form_->dsz},
        {"ksz", form_->ksz},         {"ed3", form_->ed3},         {"ed5", form_->ed5},
        {"el1", form_->el1},         {"el2", form_->el2},         {"el3", form_->el3},
        {"el4", form_->el4},         {"el5", form_->el5},         {"el", form_->el},
        {"er", form_->er},           {"ebetad", form_->ebetad},   {"ead", form_->ead},
        {"ebd", form_->ebd},         {"ecd", form_->ecd},         {"edd", form_->edd},
        {"eed", form_->eed},         {"efd", form_->efd},         {"egd", form_->egd},
        {"ebetak", form_->ebetak},   {"eak", form_->eak},         {"ebk", form_->ebk},
        {"eck", form_->eck},         {"edk", form_->edk},         {"eek", form_->eek},
        {"efk", form_->efk},         {"egk", form_->egk},         {"irat01", form_->irat01},
        {"irat02", form_->irat02},   {"irat03", form_->irat03},   {"irat04", form_->irat04},
        {"Button1", form_->Button1}, {"Button2", form_->Button2}, {"SaveDialog1", form_->SaveDialog1},
    };
    for (const auto& [name, member] : named) {
      QVERIFY2(member != nullptr, qPrintable(name));
      QCOMPARE(member->objectName(), name);
      QCOMPARE(form_->Member(name), member);
    }
  }

  // The order of the tab numbers, not the order on the screen.
  void tabChainFollowsTheTabNumbers() {
    std::map<int, QString> by_tab;
    for (const TExpected& row : ExpectedLayout()) {
      if (row.tab >= 0) by_tab[row.tab] = row.name;
    }
    QCOMPARE(by_tab.size(), std::size_t{37});
    QCOMPARE(by_tab.rbegin()->first, 36);

    QStringList chain;
    QWidget* widget = form_->ford;
    do {
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()) chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != form_->ford);
    QStringList expected;
    for (const auto& [tab, name] : by_tab) expected << name;
    QCOMPARE(chain, expected);
  }

  void windowCaptionIsExactlyZelvanor() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Zelvanor"));
    QVERIFY(form_->isWindow());
    QVERIFY(form_->windowHandle() != nullptr);
    QCOMPARE(form_->windowHandle()->title(), QStringLiteral("Zelvanor"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  }

  // With a frame told by the platform, the outer size is 789 x 487; without
  // one, the client area is what that leaves inside a standard frame and
  // caption bar.
  void placeAndSize() {
    QCOMPARE(form_->frameGeometry().topLeft(), QPoint(6, 36));
    const QMargins frame = form_->windowHandle()->frameMargins();
    if (frame.isNull()) {
      QCOMPARE(form_->size(), QSize(789 - 8, 487 - 8 - 19));
    } else {
      QTRY_COMPARE(form_->frameGeometry().size(), QSize(789, 487));
    }
    QVERIFY(form_->width() >= 770 && form_->height() >= 454);
    QCOMPARE(form_->viewport()->size(), form_->size());
    QVERIFY(!form_->horizontalScrollBar()->isVisible());
    QVERIFY(!form_->verticalScrollBar()->isVisible());
  }

  void windowColourIsButtonFace() {
    const QColor face = QGuiApplication::palette().color(QPalette::Window);
    QCOMPARE(form_->ClientArea()->palette().color(QPalette::Window), face);
    QCOMPARE(form_->viewport()->palette().color(form_->viewport()->backgroundRole()), face);
    auto* label5 = qobject_cast<QLabel*>(form_->Member("Label5"));
    QVERIFY(label5->autoFillBackground());
    QCOMPARE(label5->palette().color(label5->backgroundRole()), face);
  }

  void scrollBarsBelowTheExtentOfTheControls_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("exactly the extent") << QSize(770, 454) << false << false;
    QTest::newRow("larger") << QSize(1000, 700) << false << false;
    QTest::newRow("one pixel too narrow") << QSize(769, 700) << true << false;
    QTest::newRow("one pixel too low") << QSize(1000, 453) << false << true;
    QTest::newRow("small") << QSize(400, 300) << true << true;
  }

  void scrollBarsBelowTheExtentOfTheControls() {
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    form_->resize(client);
    QTRY_COMPARE(form_->size(), client);
    QTRY_COMPARE(form_->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(form_->verticalScrollBar()->isVisible(), vertical);
    // Nothing moves or shrinks with the window.
    QCOMPARE(form_->ClientArea()->size(), QSize(770, 454));
    QCOMPARE(form_->ford->geometry(), QRect(200, 64, 65, 27));
    QCOMPARE(form_->Button2->geometry(), QRect(544, 336, 185, 33));
  }

  // Scrolled to the far corner, the last controls come into view whole.
  void scrollingReachesTheFarCorner() {
    form_->resize(400, 300);
    QTRY_VERIFY(form_->verticalScrollBar()->isVisible());
    form_->horizontalScrollBar()->setValue(form_->horizontalScrollBar()->maximum());
    form_->verticalScrollBar()->setValue(form_->verticalScrollBar()->maximum());
    auto* label12 = qobject_cast<QWidget*>(form_->Member("Label12"));
    auto* label59 = qobject_cast<QWidget*>(form_->Member("Label59"));
    const QRect visible = form_->viewport()->rect();
    QVERIFY(visible.contains(QRect(label12->mapTo(form_->viewport(), QPoint(0, 0)), label12->size())));
    QVERIFY(visible.contains(QRect(label59->mapTo(form_->viewport(), QPoint(0, 0)), label59->size())));
  }
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
