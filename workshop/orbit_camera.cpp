#include "workshop/orbit_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kSteepest = 89;
// Each wheel notch comes this much nearer.
constexpr float kZoomStep = 0.85f;

float HalfHeightAtOne() { return std::tan(kFieldOfView / 2 * kDegree); }

}  // namespace

TOrbit FitOrbit(QVector3D low, QVector3D high, QSizeF view) {
  TOrbit orbit;
  orbit.target = (low + high) / 2;
  const float radius = std::max(1.0f, (high - low).length() / 2);
  const double aspect = view.height() > 0 ? view.width() / view.height() : 1;
  const float half_height = std::atan(HalfHeightAtOne());
  const float half_width = std::atan(HalfHeightAtOne() * static_cast<float>(aspect));
  // Far enough for the box's sphere, then nearer until the corners, as
  // they are seen, reach this share of the view's half width or height.
  constexpr float kFill = 0.6f;
  orbit.distance = radius / std::sin(std::min(half_height, half_width));
  if (view.isEmpty()) return orbit;
  for (int pass = 0; pass < 3; ++pass) {
    double reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const QVector3D p(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                        corner & 4 ? high.z() : low.z());
      const std::optional<QPointF> at = ViewPoint(orbit, p, view);
      if (!at) return orbit;
      reach = std::max({reach, std::fabs(at->x() - view.width() / 2) / (view.width() / 2),
                        std::fabs(at->y() - view.height() / 2) / (view.height() / 2)});
    }
    if (reach <= 0) break;
    orbit.distance *= static_cast<float>(reach) / kFill;
  }
  return orbit;
}

QQuaternion OrbitRotation(const TOrbit& orbit) { return QQuaternion::fromEulerAngles(orbit.pitch, orbit.yaw, 0); }

QVector3D OrbitPosition(const TOrbit& orbit) {
  return orbit.target + OrbitRotation(orbit).rotatedVector(QVector3D(0, 0, orbit.distance));
}

TOrbit Turned(TOrbit orbit, QPointF pixels) {
  orbit.yaw = std::remainder(orbit.yaw - kDegreesPerPixel * static_cast<float>(pixels.x()), 360.0f);
  orbit.pitch = std::clamp(orbit.pitch - kDegreesPerPixel * static_cast<float>(pixels.y()), -kSteepest, kSteepest);
  return orbit;
}

TOrbit Moved(TOrbit orbit, QPointF pixels, QSizeF view) {
  if (view.height() <= 0) return orbit;
  // Scene units a pixel at the target's distance.
  const float scale = 2 * orbit.distance * HalfHeightAtOne() / static_cast<float>(view.height());
  const QQuaternion rotation = OrbitRotation(orbit);
  const QVector3D right = rotation.rotatedVector(QVector3D(1, 0, 0));
  const QVector3D up = rotation.rotatedVector(QVector3D(0, 1, 0));
  orbit.target += scale * (-static_cast<float>(pixels.x()) * right + static_cast<float>(pixels.y()) * up);
  return orbit;
}

TOrbit Zoomed(TOrbit orbit, float steps) {
  orbit.distance = std::clamp(orbit.distance * std::pow(kZoomStep, steps), 1.0f, 1e6f);
  return orbit;
}

std::optional<QPointF> ViewPoint(const TOrbit& orbit, QVector3D point, QSizeF view) {
  const QVector3D seen = OrbitRotation(orbit).inverted().rotatedVector(point - OrbitPosition(orbit));
  if (seen.z() >= 0) return std::nullopt;
  const float scale = 1 / (-seen.z() * HalfHeightAtOne());
  const double x = seen.x() * scale * view.height() / 2;
  const double y = seen.y() * scale * view.height() / 2;
  return QPointF(view.width() / 2 + x, view.height() / 2 - y);
}

}  // namespace zelvanor
