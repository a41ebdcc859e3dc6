// The 3-D tab on a real X display under Mesa's software OpenGL: it shows the
// model's chamber part by part, redraws it after an edit, names its ends in
// the window's language, and the camera follows the mouse and the keys.
// The test starts its own Xvfb before the application opens the display.

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QTabWidget>
#include <QTest>

#include <dlfcn.h>
#include <link.h>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "parts/chamber_model.h"
#include "parts/view_mesh.h"
#include "tests/support/x_server.h"
#include "tests/workshop/window_fixture.h"
#include "workshop/chamber_geometry.h"
#include "workshop/view_3d.h"
#include "workshop/view_3d_tab.h"

using namespace zelvanor;

namespace {

constexpr int kFrameTimeoutMs = 20000;

// The clear colour of the scene.
bool Background(QRgb pixel) {
  return qAbs(qRed(pixel) - 0xee) + qAbs(qGreen(pixel) - 0xf0) + qAbs(qBlue(pixel) - 0xf3) < 8;
}

// Where each part's middle vertex shows, and the frame's pixel there.
std::vector<QRgb> PartPixels(const TView3d& view, const QImage& frame) {
  const TViewMesh& mesh = *view.Mesh();
  std::vector<std::vector<std::size_t>> of_part(static_cast<std::size_t>(mesh.parts));
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    if (mesh.vertex_part[i] >= 0) of_part[static_cast<std::size_t>(mesh.vertex_part[i])].push_back(i);
  }
  const double scale = frame.width() / static_cast<double>(view.width());
  std::vector<QRgb> pixels;
  for (const auto& vertices : of_part) {
    // Half a ring in from its first vertex, the side that faces the camera
    // or the one turned away: either is the part's own surface.
    const TVec3 p = mesh.positions[vertices[vertices.size() / 2]];
    const std::optional<QPointF> at = ViewPoint(view.Camera(), ScenePoint(p), QSizeF(view.size()));
    if (!at) continue;
    const QPoint pixel = (*at * scale).toPoint();
    if (frame.rect().contains(pixel)) pixels.push_back(frame.pixel(pixel));
  }
  return pixels;
}

bool ShowsChamber(TView3d& view) {
  if (!view.Mesh()) return false;
  const QImage frame = view.GrabFrame();
  if (frame.isNull()) return false;
  int drawn = 0;
  for (const QRgb pixel : PartPixels(view, frame)) drawn += !Background(pixel);
  return drawn > 0;
}

TWorkshopDesign WithFiveBends(TWorkshopDesign design) {
  design.route = {{"150", "30", ""}, {"450", "13", "90"}, {"800", "25", ""}, {"1050", "20", "45"}, {"1280", "15", ""}};
  return design;
}

}  // namespace

class View3dTest : public TWorkshopWindowTest {
  Q_OBJECT

 private slots:
  void showsTheModelsChamberInShadesOfItsParts();
  void redrawsTheChamberAfterAnEdit();
  void namesThePortAndTheTailpipesEnd();
  void theCameraFollowsTheMouseAndTheKeys();
  void cleanupTestCase();

 private:
  TView3d* OpenTab();
};

TView3d* View3dTest::OpenTab() {
  TView3dTab* tab = window_->View3d();
  if (!tab) return nullptr;
  // The module is loaded as the tab is first shown; this test links the
  // same library, so the view is of a class it knows.
  window_->Views()->setCurrentWidget(tab);
  if (!tab->Scene()) return nullptr;
  auto* view = qobject_cast<TView3d*>(tab->Scene()->Widget());
  if (!view || !QTest::qWaitFor([&] { return ShowsChamber(*view); }, kFrameTimeoutMs)) return nullptr;
  return view;
}

void View3dTest::showsTheModelsChamberInShadesOfItsParts() {
  TView3d* view = OpenTab();
  QVERIFY2(view, "the 3-D tab showed no chamber");
  QVERIFY(view->Quick() != nullptr);
  // The straight default design: its five sections, each a part.
  QCOMPARE(view->Mesh()->parts, 5);
  const QImage frame = view->GrabFrame();
  QVERIFY(Background(frame.pixel(2, 2)));
  std::set<QRgb> shades;
  for (const QRgb pixel : PartPixels(*view, frame)) {
    if (!Background(pixel)) shades.insert(pixel);
  }
  QVERIFY2(shades.size() >= 2, "the parts are not told apart by their shades");
}

void View3dTest::redrawsTheChamberAfterAnEdit() {
  TView3d* view = OpenTab();
  QVERIFY(view);
  const QImage straight = view->GrabFrame();
  QElapsedTimer edit;
  edit.start();
  window_->Edit(WithFiveBends(window_->Design()), QStringLiteral("route"), -1);
  const double edit_ms = static_cast<double>(edit.nsecsElapsed()) / 1e6;
  // What the window's model holds, built here from the same design.
  TWorkshopOptions options;
  options.route = {{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}};
  const TChamberModel model = BuildChamberModel(window_->LastValid()->state, options, {false, false, true});
  const TPieChamber& chamber = GeometryChamber(model);
  QCOMPARE(view->Mesh()->parts, static_cast<int>(chamber.segments.size()));
  QVERIFY(chamber.segments.size() > 5);
  QVERIFY(QTest::qWaitFor([&] { return ShowsChamber(*view); }, kFrameTimeoutMs));
  QVERIFY(view->GrabFrame() != straight);
  qInfo("the edit that gave the five bends took %.1f ms, of which the scene %.1f ms", edit_ms,
        view->LastRebuildMilliseconds());

  // A route that cannot be built says why, over the last chamber shown.
  TWorkshopDesign refused = window_->Design();
  refused.route = {{"5000", "30", ""}};
  window_->Edit(refused, QStringLiteral("route"), -1);
  QCOMPARE(view->Mesh()->parts, static_cast<int>(chamber.segments.size()));
  QVERIFY(!view->Quick()->rootObject()->property("problem").toString().isEmpty());
  window_->UndoStack().undo();
  QVERIFY(view->Quick()->rootObject()->property("problem").toString().isEmpty());
}

void View3dTest::namesThePortAndTheTailpipesEnd() {
  TView3d* view = OpenTab();
  QVERIFY(view);
  QQuickItem* root = view->Quick()->rootObject();
  const QString port = QCoreApplication::translate("zelvanor::TView3d", "Port");
  const QString tail = QCoreApplication::translate("zelvanor::TView3d", "Tailpipe end");
  if (QLocale::system().language() == QLocale::Hungarian) {
    QVERIFY(port != QLatin1String("Port"));
    QVERIFY(tail != QLatin1String("Tailpipe end"));
  }
  for (const auto& [name, text] : {std::pair{"portLabel", port}, std::pair{"tailLabel", tail}}) {
    auto* label = root->findChild<QQuickItem*>(QLatin1String(name));
    QVERIFY2(label && label->isVisible(), name);
    QCOMPARE(label->property("text").toString(), text);
    QVERIFY(QRectF(0, 0, root->width(), root->height())
                .contains(QRectF(label->x(), label->y(), label->width(), label->height())));
  }
  // Each stands near its end as the camera shows it.
  const std::optional<QPointF> at = ViewPoint(view->Camera(), ScenePoint(view->Mesh()->port), QSizeF(view->size()));
  QVERIFY(at);
  auto* label = root->findChild<QQuickItem*>(QStringLiteral("portLabel"));
  QVERIFY(QLineF(*at, QRectF(label->x(), label->y(), label->width(), label->height()).center()).length() < 60);
}

void View3dTest::theCameraFollowsTheMouseAndTheKeys() {
  TView3d* view = OpenTab();
  QVERIFY(view);
  QWindow* scene = view->Quick();
  const TOrbit fitted = view->Camera();
  const QImage before = view->GrabFrame();

  const QPoint centre = QRect(QPoint(), scene->size()).center();
  QTest::mousePress(scene, Qt::LeftButton, {}, centre);
  QTest::mouseMove(scene, centre + QPoint(40, 0));
  QTest::mouseRelease(scene, Qt::LeftButton, {}, centre + QPoint(40, 0));
  QVERIFY(qAbs(qAbs(view->Camera().yaw - fitted.yaw) - 20) < 1e-3);
  QCOMPARE(view->Camera().target, fitted.target);
  QVERIFY(QTest::qWaitFor([&] { return view->GrabFrame() != before; }, kFrameTimeoutMs));

  // Moving keeps the distance and shifts the target across the view.
  QTest::mousePress(scene, Qt::RightButton, {}, centre);
  QTest::mouseMove(scene, centre + QPoint(0, 30));
  QTest::mouseRelease(scene, Qt::RightButton, {}, centre + QPoint(0, 30));
  QCOMPARE(view->Camera().distance, fitted.distance);
  QVERIFY((view->Camera().target - fitted.target).length() > 1);

  const float distance = view->Camera().distance;
  QTest::keyClick(scene, Qt::Key_Plus);
  QVERIFY(view->Camera().distance < distance);
  QTest::keyClick(scene, Qt::Key_Minus);
  QVERIFY(qAbs(view->Camera().distance - distance) < 1e-3 * distance);
  const float pitch = view->Camera().pitch;
  QTest::keyClick(scene, Qt::Key_Up);
  QVERIFY(view->Camera().pitch != pitch);

  // Home shows the whole chamber again, as it was first shown.
  QTest::keyClick(scene, Qt::Key_Home);
  QCOMPARE(view->Camera().yaw, fitted.yaw);
  QCOMPARE(view->Camera().pitch, fitted.pitch);
  QCOMPARE(view->Camera().target, fitted.target);
}

// Mesa unloads its driver when the last context goes, and LeakSanitizer then
// cannot name the driver's own leaks to suppress them: kept loaded, they
// carry their library's name.
void View3dTest::cleanupTestCase() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* driver : {"_dri.so", "libLLVM", "libglapi", "libGLX_mesa", "libgallium"}) {
          if (name.find(driver) != std::string::npos) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

int main(int argc, char* argv[]) {
  const TXServer x_server;
  if (x_server.Display().empty()) {
    std::fputs("view_3d_test: Xvfb did not start\n", stderr);
    return 1;
  }
  setenv("DISPLAY", x_server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication application(argc, argv);
  View3dTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "view_3d_test.moc"
