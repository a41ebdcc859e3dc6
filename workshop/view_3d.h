#pragma once

// The workshop window's 3-D view: the chamber rolled up from its flat
// patterns, each part in its own shade, the seams and joints as lines and
// the port and the tailpipe's end named. Drag to turn it, drag with the
// right or middle button (or Shift) to move it, the wheel to zoom; the
// arrows turn, Shift and the arrows move, + and - zoom, Home shows it whole.
//
// Qt Quick 3D draws it in a QQuickView held in a window container, made when
// the view is first shown: the scene draws straight into a window of its
// own, and the main window's other widgets keep drawing without OpenGL,
// where a QQuickWidget would turn the whole window into OpenGL textures;
// the window reaches it as a TView3dScene in the module zelvanor_view_3d.

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

#include "parts/view_mesh.h"
#include "workshop/orbit_camera.h"
#include "workshop/view_3d_scene.h"

class QQuickView;
class QQuickItem;

namespace zelvanor {

class TView3d : public QWidget, public TView3dScene {
  Q_OBJECT

 public:
  explicit TView3d(QWidget* parent = nullptr);
  ~TView3d() override;

  QWidget* Widget() override { return this; }
  // The chamber, made and shown at once when the view is visible and
  // otherwise when it is next shown; the camera stays where the builder
  // put it; until the builder steers it, it shows the chamber whole.
  void ShowMesh(TMeshMaker make) override;
  void ShowProblem(const QString& text) override;

  // What the view draws, once it has drawn a model.
  const std::optional<TViewMesh>& Mesh() const { return mesh_; }
  const TOrbit& Camera() const { return orbit_; }
  void SetCamera(const TOrbit& orbit);
  // Shows the chamber whole from the default angle.
  void FitCamera();
  // The scene's frame as it is drawn now; null before the view was shown.
  QImage GrabFrame();
  // Milliseconds the last scene took to make from its model.
  double LastRebuildMilliseconds() const { return rebuild_ms_; }
  QQuickView* Quick() const { return quick_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeScene();
  void Rebuild();
  void Steer(const TOrbit& orbit);
  void ShowCamera();
  void ShowTexts();
  bool TakeMouse(QEvent* event);
  bool TakeKey(QEvent* event);

  QQuickView* quick_ = nullptr;  // owned by container_
  QWidget* container_ = nullptr;
  QQuickItem* root_ = nullptr;
  TMeshMaker pending_;
  std::optional<TViewMesh> mesh_;
  QVector3D low_;  // the scene's box around the mesh
  QVector3D high_;
  QString problem_;
  TOrbit orbit_;
  bool touched_ = false;
  std::optional<QPointF> drag_from_;
  bool drag_moves_ = false;
  double rebuild_ms_ = 0;
};

}  // namespace zelvanor
