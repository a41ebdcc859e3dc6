// The window in its home locale, with Qt's own translations loaded as
// start-up loads them: the save dialog and a field's context menu speak
// Hungarian, while the program's own texts stay exactly as they are.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

#include "Unit1/form1.h"
#include "app/system_translations.h"
#include "tests/Unit1/main_window_test.h"
#include "tests/Unit1/ui_environment.h"
#include "tests/support/modal_boxes.h"

using namespace zelvanor;

namespace {

QString WithoutMnemonic(QString text) { return text.remove(u'&'); }

}  // namespace

class Form1TranslationsTest : public TMainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(environment_.IsValid());
    QCOMPARE(QLocale::system().language(), QLocale::Hungarian);
    QVERIFY2(InstallSystemTranslations(), "Qt's Hungarian translations are not installed");
  }

  // The strings are those of Qt's Hungarian catalogue.
  void saveDialogSpeaksHungarian() {
    bool checked = false;
    boxes_.OnNextFileDialog([&checked](QFileDialog& dialog) {
      checked = true;
      QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Mentés másként"));
      auto* buttons = dialog.findChild<QDialogButtonBox*>();
      QVERIFY(buttons != nullptr);
      QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
      QVERIFY(cancel != nullptr);
      QCOMPARE(WithoutMnemonic(cancel->text()), QString::fromUtf8("Mégse"));
      QStringList accept_texts;
      for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
          accept_texts << WithoutMnemonic(button->text());
        }
      }
      QCOMPARE(accept_texts, QStringList{QString::fromUtf8("Mentés")});
      QSet<QString> labels;
      for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << WithoutMnemonic(label->text());
      for (const char* expected : {"Keresés itt:", "Fájl neve:", "Fájlok típusa:"}) {
        QVERIFY2(labels.contains(QString::fromUtf8(expected)), expected);
      }
      // The filter is the program's own text.
      QCOMPARE(dialog.nameFilters(), QStringList{QString::fromUtf8("Rezonátor adatok (*.txt)")});
      dialog.reject();
    });
    form_->Button2->click();
    QVERIFY(checked);
  }

  void contextMenuSpeaksHungarian() {
    const QPoint middle = form_->d1->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, form_->d1->mapToGlobal(middle));
    QCoreApplication::sendEvent(form_->d1, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // Each entry's caption, before its shortcut.
    QSet<QString> captions;
    for (const QAction* action : menu->actions()) {
      captions << WithoutMnemonic(action->text().section(u'\t', 0, 0));
    }
    menu->close();
    for (const char* expected : {"Beillesztés", "Másolás", "Összes kijelölése"}) {
      QVERIFY2(captions.contains(QString::fromUtf8(expected)), expected);
    }
  }

  void ownTextsStayAsTheyAre() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Zelvanor"));
    QCOMPARE(form_->Button1->text(), QString::fromUtf8("Számítás"));
    QCOMPARE(form_->Button2->text(), QString::fromUtf8("Mentés  *.txt  fileba"));
    auto* label3 = qobject_cast<QLabel*>(form_->Member("Label3"));
    QVERIFY(label3 != nullptr);
    QCOMPARE(label3->text(), QString::fromUtf8("Főtengely elfordulás :"));
  }
};

QTEST_MAIN(Form1TranslationsTest)
#include "form1_translations_test.moc"
