#pragma once

// The 3-D view's camera: it circles a point the builder may move, looking
// at it from a distance the builder may change. Scene units are mm, y up.

#include <QPointF>
#include <QQuaternion>
#include <QSizeF>
#include <QVector3D>

#include <optional>

namespace zelvanor {

struct TOrbit {
  QVector3D target;
  float yaw = -25;    // degrees about the scene's y axis
  float pitch = -20;  // degrees, negative looking down
  float distance = 1000;
};

// The camera's vertical field of view, degrees.
inline constexpr float kFieldOfView = 45;

// Looking at the box's centre from the default angle, near enough that its
// corners fill most of a view of this width and height.
TOrbit FitOrbit(QVector3D low, QVector3D high, QSizeF view);

QQuaternion OrbitRotation(const TOrbit& orbit);
QVector3D OrbitPosition(const TOrbit& orbit);

// A drag of the mouse or a key, in pixels of a view `view` high: turning
// goes half a degree a pixel and stops short of looking straight down or up;
// moving keeps the target under the pointer; zooming by `steps` wheel
// notches (positive towards the target).
TOrbit Turned(TOrbit orbit, QPointF pixels);
TOrbit Moved(TOrbit orbit, QPointF pixels, QSizeF view);
TOrbit Zoomed(TOrbit orbit, float steps);

// Where a point of the scene shows in the view, in pixels from its top
// left; none behind the camera.
std::optional<QPointF> ViewPoint(const TOrbit& orbit, QVector3D point, QSizeF view);

}  // namespace zelvanor
