#pragma once

// The view mesh handed to Qt Quick 3D: the surface, each part in its own
// shade, or the seams, joints and ends as lines.

#include <QColor>
#include <QVector3D>
#include <QtQuick3D/QQuick3DGeometry>

#include "parts/view_mesh.h"

namespace zelvanor {

// The chamber's frame turned into the scene's, where y is up: the length
// (z) runs along x and the first bend turns towards y, so that a route
// without rolls lies in the plane the default camera faces. A turn, so it
// carries directions too.
QVector3D ScenePoint(TVec3 p);

// Neighbouring parts in shades far enough apart to tell them at a glance;
// the strips between sections in grey.
QColor PartShade(int part);

class TChamberGeometry : public QQuick3DGeometry {
  Q_OBJECT

 public:
  explicit TChamberGeometry(QQuick3DObject* parent = nullptr);

  void ShowSurface(const TViewMesh& mesh);
  // Raised off the surface by `lift` mm, so that the surface does not hide
  // them where they lie on it.
  void ShowLines(const TViewMesh& mesh, float lift);
};

}  // namespace zelvanor
