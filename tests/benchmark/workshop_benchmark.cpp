// One edit in the workshop window as the builder makes it: the input
// changes, the model is built again and every view is drawn from it; and,
// apart, the time until the nesting that the edit starts on a thread of its
// own shows its sheets on the Pages. Run offscreen:
// QT_QPA_PLATFORM=offscreen build/bin/workshop_benchmark

#include <QListWidget>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include "tests/support/temporary_directory.h"
#include "workshop/background_nesting.h"
#include "workshop/pages_view.h"
#include "workshop/workshop_window.h"

using namespace zelvanor;

class WorkshopBenchmark : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void editRebuildsAndRedrawsEveryView_data();
  void editRebuildsAndRedrawsEveryView();
  void editShowsItsNestedPages();

 private:
  TTemporaryDirectory home_;
};

void WorkshopBenchmark::initTestCase() {
  qputenv("HOME", QByteArray::fromStdString(home_.path().string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home_.path().string() + "/.config"));
  QSettings().clear();
}

void WorkshopBenchmark::editRebuildsAndRedrawsEveryView_data() {
  QTest::addColumn<bool>("bent");
  QTest::newRow("default design") << false;
  QTest::newRow("ten bends, every builder option") << true;
}

namespace {

// Ten bends and every builder option, the stock among them.
TWorkshopDesign TenBends(TWorkshopDesign design) {
  design.options[kThicknessOption] = QStringLiteral("1.5");
  design.options[kSeamOption] = QStringLiteral("5");
  design.options[kMaxPartOption] = QStringLiteral("300x300");
  design.options[kStockOption] = QStringLiteral("1250x625");
  for (int bend = 0; bend < 10; ++bend) {
    design.route.push_back({QString::number(120 + 115 * bend), QString::number(12 + bend % 3 * 4),
                            QString::number(bend % 2 ? 30 : 0)});
  }
  return design;
}

// The edit measured: the engine speed, by turns 6100 and 6000 1/min.
TWorkshopDesign SpeedEdited(TWorkshopDesign design, int& edit) {
  const std::size_t ford = 0;
  design.inputs[ford] = ++edit % 2 ? QStringLiteral("6100") : QStringLiteral("6000");
  return design;
}

}  // namespace

void WorkshopBenchmark::editRebuildsAndRedrawsEveryView() {
  QFETCH(bool, bent);
  TWorkshopWindow window;
  window.resize(1600, 1000);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  TWorkshopDesign design = window.Design();
  if (bent) design = TenBends(design);
  window.Edit(design, QStringLiteral("set up"), -1);
  QVERIFY2(!window.DrawingsStale(), qPrintable(window.DrawingsProblem()));
  QTabWidget* views = window.Views();
  // Every tab seen once, as the builder has looked at each.
  for (int tab = 0; tab < views->count(); ++tab) {
    views->setCurrentIndex(tab);
    views->currentWidget()->grab();
  }
  int edit = 0;
  QBENCHMARK {
    window.Edit(SpeedEdited(window.Design(), edit), QStringLiteral("edit"), -1);
    // Each tab brought up and drawn: the parts' and pages' tabs plan the
    // PDF's pages as they come up.
    for (int tab = 0; tab < views->count(); ++tab) {
      views->setCurrentIndex(tab);
      views->widget(tab)->grab();
    }
  }
  QVERIFY(!window.DrawingsStale());
  window.UndoStack().setClean();
}

// From the edit until the Pages, in sight, hold the nested sheets of the
// edited design.
void WorkshopBenchmark::editShowsItsNestedPages() {
  TWorkshopWindow window;
  window.resize(1600, 1000);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Edit(TenBends(window.Design()), QStringLiteral("set up"), -1);
  QVERIFY2(!window.DrawingsStale(), qPrintable(window.DrawingsProblem()));
  window.Views()->setCurrentWidget(window.PagesView());
  QVERIFY(QTest::qWaitFor([&] { return !window.Nesting()->Running(); }, 60000));
  int edit = 0;
  QBENCHMARK {
    window.Edit(SpeedEdited(window.Design(), edit), QStringLiteral("edit"), -1);
    QVERIFY(QTest::qWaitFor([&] { return !window.Nesting()->Running(); }, 60000));
    window.PagesView()->grab();
  }
  QVERIFY(!window.Drawn()->NestingPending());
  QCOMPARE(window.PagesView()->List()->count(), static_cast<int>(window.Drawn()->Book().pages.size()));
  window.UndoStack().setClean();
}

QTEST_MAIN(WorkshopBenchmark)
#include "workshop_benchmark.moc"
