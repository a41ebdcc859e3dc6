/*
 * Gives the workshop suites their window and the helpers that type into it, edit its design and
 * wait for it. The home folder and the application's names are set once, before the first
 * QSettings is made. Each test then starts from cleared settings, a box watcher, a folder and a
 * shown window, and cleanup drops the window before its folder and before the check for boxes left
 * open.
 */
#include "tests/workshop/window_fixture.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "workshop/background_nesting.h"
#include "workshop/workshop_translations.h"

namespace zelvanor {

void TWorkshopWindowTest::initTestCase() {
  const QByteArray home = QFile::encodeName(QString::fromStdString(home_.path().string()));
  // Qt reads the settings' folder once, so one home serves every test.
  qputenv("HOME", home);
  qputenv("XDG_CONFIG_HOME", home + "/.config");
  QCoreApplication::setOrganizationName(QStringLiteral("Zelvanor"));
  QCoreApplication::setApplicationName(QStringLiteral("zelvanor-workshop-test"));
  QVERIFY(InstallWorkshopTranslations());
}

void TWorkshopWindowTest::init() {
  QSettings().clear();
  boxes_ = std::make_unique<TModalBoxes>();
  files_ = std::make_unique<TTemporaryDirectory>();
  window_ = std::make_unique<TWorkshopWindow>();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TWorkshopWindowTest::cleanup() {
  if (window_) {
    // A test that left changes must not be asked about them here.
    window_->UndoStack().setClean();
    window_.reset();
  }
  files_.reset();
  // Null after a test has released the watcher to answer a box itself.
  if (boxes_) QVERIFY_NO_LEFTOVER_BOXES(*boxes_);
}

void TWorkshopWindowTest::Retype(QLineEdit* field, const QString& text) {
  QVERIFY(field != nullptr);
  field->setFocus();
  field->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Backspace);
  } else {
    QGuiApplication::clipboard()->setText(text);
    // The paste replaces the selection in one change, where typing 12500 key by key would pass
    // through 1, 12 and 125 and have each of them calculated.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }
}

TOptionTexts EveryBuilderOption() {
  return {{kThicknessOption, QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5")},
          {kSeamOption, QStringLiteral("5")},
          {kMaxPartOption, QStringLiteral("300x300")},
          {kStockOption, QStringLiteral("1250x625")}};
}

void TWorkshopWindowTest::EditDesign(const TOptionTexts& options, const std::vector<TRouteRowTexts>& route) {
  TWorkshopDesign next = window_->Design();
  for (const auto& [option, text] : options) next.options[option] = text;
  next.route = route;
  window_->Edit(next, QStringLiteral("set up"), -1);
  // Checked on both sides of the wait: first for drawings refused at once, then for drawings left
  // stale when the nesting ended.
  QVERIFY2(!window_->DrawingsStale(), qPrintable(window_->DrawingsProblem()));
  QVERIFY(WaitForNesting());
  QVERIFY2(!window_->DrawingsStale(), qPrintable(window_->DrawingsProblem()));
}

bool TWorkshopWindowTest::WaitForNesting() {
  // Returns true at once when nothing runs, and false if the nesting still runs after 120000 ms,
  // two minutes.
  return QTest::qWaitFor([this] { return !window_->Nesting()->Running(); }, 120000);
}

QLineEdit* TWorkshopWindowTest::InputField(const char* name) const {
  return window_->findChild<QLineEdit*>(QLatin1String(name));
}

}  // namespace zelvanor
