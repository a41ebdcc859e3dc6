#include "workshop/view_3d.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

#include "workshop/chamber_geometry.h"

namespace zelvanor {

namespace {

constexpr float kKeyPixels = 20;
// Lines stand this far off the surface, mm: more than the depth buffer
// tells apart at any distance the camera is likely to take, less than a
// builder sees.
constexpr float kLineLift = 0.4f;

void RegisterTypes() {
  static const int registered = qmlRegisterType<TChamberGeometry>("Zelvanor.View3D", 1, 0, "ChamberGeometry");
  Q_UNUSED(registered);
}

// Qt Quick 3D draws through OpenGL here; without it the view says so.
QString MissingOpenGl() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) {
    return TView3d::tr("The 3-D view needs OpenGL, which this display does not offer.");
  }
  context.doneCurrent();
  return {};
}

struct TSceneBox {
  QVector3D low;
  QVector3D high;
};

TSceneBox BoxAround(const TViewMesh& mesh) {
  QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max());
  QVector3D high = -low;
  for (const TVec3& p : mesh.positions) {
    const QVector3D s = ScenePoint(p);
    low = QVector3D(std::min(low.x(), s.x()), std::min(low.y(), s.y()), std::min(low.z(), s.z()));
    high = QVector3D(std::max(high.x(), s.x()), std::max(high.y(), s.y()), std::max(high.z(), s.z()));
  }
  return {low, high};
}

// Away from the chamber's middle as the camera sees it, so that a label put
// beyond its end in that direction covers none of the chamber.
QPointF Away(QPointF end, std::optional<QPointF> middle) {
  if (!middle) return {};
  const QPointF away = end - *middle;
  const double length = std::hypot(away.x(), away.y());
  return length > 0 ? away / length : QPointF();
}

}  // namespace

TView3d::TView3d(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("view3d"));
  setAccessibleName(tr("3-D view"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

TView3d::~TView3d() = default;

void TView3d::ShowMesh(TMeshMaker make) {
  pending_ = std::move(make);
  if (quick_ && isVisible()) Rebuild();
}

void TView3d::ShowProblem(const QString& text) {
  problem_ = text;
  ShowTexts();
}

void TView3d::SetCamera(const TOrbit& orbit) {
  orbit_ = orbit;
  ShowCamera();
}

void TView3d::FitCamera() {
  touched_ = false;
  if (!mesh_) return;
  SetCamera(FitOrbit(low_, high_, QSizeF(size())));
}

QImage TView3d::GrabFrame() { return quick_ && root_ ? quick_->grabWindow() : QImage(); }

void TView3d::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!quick_ && !findChild<QLabel*>(QStringLiteral("view3dProblem"))) MakeScene();
  if (pending_) Rebuild();
}

void TView3d::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Until the builder steers, the whole chamber stays in view.
  if (!touched_) {
    FitCamera();
  } else {
    ShowCamera();
  }
}

void TView3d::Steer(const TOrbit& orbit) {
  touched_ = true;
  SetCamera(orbit);
}

void TView3d::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowTexts();
  QWidget::changeEvent(event);
}

void TView3d::MakeScene() {
  const auto refuse = [this](const QString& why) {
    auto* label = new QLabel(why, this);
    label->setObjectName(QStringLiteral("view3dProblem"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout()->addWidget(label);
    qWarning("%s", qPrintable(why));
  };
  if (const QString missing = MissingOpenGl(); !missing.isEmpty()) {
    refuse(missing);
    return;
  }
  RegisterTypes();
  quick_ = new QQuickView();
  quick_->setObjectName(QStringLiteral("view3dScene"));
  quick_->setResizeMode(QQuickView::SizeRootObjectToView);
  quick_->setColor(QColor(0xee, 0xf0, 0xf3));
  quick_->installEventFilter(this);
  quick_->setSource(QUrl(QStringLiteral("qrc:/zelvanor/workshop/view_3d.qml")));
  root_ = quick_->rootObject();
  if (quick_->status() != QQuickView::Ready || !root_) {
    QStringList errors;
    for (const QQmlError& error : quick_->errors()) errors << error.toString();
    delete quick_;
    quick_ = nullptr;
    root_ = nullptr;
    refuse(tr("The 3-D view could not be made: %1").arg(errors.join(QLatin1Char('\n'))));
    return;
  }
  container_ = QWidget::createWindowContainer(quick_, this);
  container_->setObjectName(QStringLiteral("view3dSceneWidget"));
  container_->setFocusPolicy(Qt::StrongFocus);
  layout()->addWidget(container_);
  root_->setProperty("fieldOfView", kFieldOfView);
  ShowTexts();
  ShowCamera();
}

void TView3d::Rebuild() {
  if (!pending_ || !root_) return;
  QElapsedTimer timer;
  timer.start();
  mesh_ = pending_();
  pending_ = nullptr;
  const TSceneBox box = BoxAround(*mesh_);
  low_ = box.low;
  high_ = box.high;
  root_->property("surface").value<TChamberGeometry*>()->ShowSurface(*mesh_);
  root_->property("lines").value<TChamberGeometry*>()->ShowLines(*mesh_, kLineLift);
  rebuild_ms_ = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (!touched_) {
    FitCamera();
  } else {
    ShowCamera();
  }
}

void TView3d::ShowCamera() {
  if (!root_) return;
  const float reach = mesh_ ? 2 * (high_ - low_).length() : 4 * orbit_.distance;
  root_->setProperty("cameraPosition", OrbitPosition(orbit_));
  root_->setProperty("cameraRotation", OrbitRotation(orbit_));
  root_->setProperty("clipNear", std::max(0.5f, orbit_.distance / 100));
  root_->setProperty("clipFar", orbit_.distance + reach);
  if (!mesh_) return;
  const QSizeF view(size());
  const std::optional<QPointF> port = ViewPoint(orbit_, ScenePoint(mesh_->port), view);
  const std::optional<QPointF> tail = ViewPoint(orbit_, ScenePoint(mesh_->tailpipe_end), view);
  root_->setProperty("portShown", port.has_value());
  root_->setProperty("tailShown", tail.has_value());
  const std::optional<QPointF> middle = ViewPoint(orbit_, (low_ + high_) / 2, view);
  if (port) {
    root_->setProperty("portAt", *port);
    root_->setProperty("portAway", Away(*port, middle));
  }
  if (tail) {
    root_->setProperty("tailAt", *tail);
    root_->setProperty("tailAway", Away(*tail, middle));
  }
}

void TView3d::ShowTexts() {
  if (!root_) return;
  root_->setProperty("portText", tr("Port"));
  root_->setProperty("tailText", tr("Tailpipe end"));
  root_->setProperty("hint", tr("Drag: turn · right drag or Shift: move · wheel or +/-: zoom · Home: whole chamber"));
  root_->setProperty("problem", problem_);
}

bool TView3d::eventFilter(QObject* watched, QEvent* event) {
  if (watched == quick_ && (TakeMouse(event) || TakeKey(event))) return true;
  return QWidget::eventFilter(watched, event);
}

bool TView3d::TakeMouse(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      drag_from_ = mouse->position();
      drag_moves_ = mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::ShiftModifier);
      container_->setFocus(Qt::MouseFocusReason);
      return true;
    }
    case QEvent::MouseMove: {
      if (!drag_from_) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF step = mouse->position() - *drag_from_;
      drag_from_ = mouse->position();
      Steer(drag_moves_ ? Moved(orbit_, step, QSizeF(size())) : Turned(orbit_, step));
      return true;
    }
    case QEvent::MouseButtonRelease:
      drag_from_.reset();
      return true;
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      Steer(Zoomed(orbit_, static_cast<float>(wheel->angleDelta().y()) / 120));
      return true;
    }
    default:
      return false;
  }
}

bool TView3d::TakeKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool move = key->modifiers() & Qt::ShiftModifier;
  QPointF step;
  switch (key->key()) {
    case Qt::Key_Left:
      step = {-kKeyPixels, 0};
      break;
    case Qt::Key_Right:
      step = {kKeyPixels, 0};
      break;
    case Qt::Key_Up:
      step = {0, -kKeyPixels};
      break;
    case Qt::Key_Down:
      step = {0, kKeyPixels};
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Steer(Zoomed(orbit_, 1));
      return true;
    case Qt::Key_Minus:
      Steer(Zoomed(orbit_, -1));
      return true;
    case Qt::Key_Home:
      FitCamera();
      return true;
    default:
      return false;
  }
  Steer(move ? Moved(orbit_, step, QSizeF(size())) : Turned(orbit_, step));
  return true;
}

}  // namespace zelvanor

extern "C" Q_DECL_EXPORT zelvanor::TView3dScene* ZelvanorCreateView3d(QWidget* parent) {
  return new zelvanor::TView3d(parent);
}
