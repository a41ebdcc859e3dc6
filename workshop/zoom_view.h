#pragma once

// A drawing in page millimetres on screen, zoomable with the wheel, + and −
// and fit, and pannable by dragging. It is drawn through the same page
// canvas as the PDF, its texts measured as at the PDF's resolution, so the
// screen shows the layout the pages have.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

#include "drawing/page_canvas.h"

namespace zelvanor {

class TZoomView : public QWidget {
  Q_OBJECT

 public:
  // Draws the scene in page mm (origin at the page's top-left, y down).
  using TDraw = std::function<void(TPageCanvas& canvas)>;

  explicit TZoomView(QWidget* parent = nullptr);

  // A new scene; `keep_zoom` keeps the zoom and the middle in view when the
  // scene is the same one redrawn, else it is fitted.
  void Show(const QRectF& scene, TDraw draw, bool keep_zoom);
  // Nothing to draw; the text says why.
  void ShowNothing(const QString& text);
  // Marks the drawing as not of the current design.
  void SetStale(bool stale);

  void ZoomIn();
  void ZoomOut();
  void Fit();
  double PixelsPerMm() const { return pixels_per_mm_; }
  // The scene's point (mm) under a point of the widget.
  QPointF SceneAt(QPointF widget_point) const { return (widget_point - offset_) / pixels_per_mm_; }
  bool Stale() const { return stale_; }
  const QRectF& Scene() const { return scene_; }
  // The problem met while drawing, or empty.
  const QString& DrawProblem() const { return draw_problem_; }

 signals:
  void ZoomChanged(double pixels_per_mm);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Zooms by `factor` keeping the scene point under `at` (widget pixels) still.
  void ZoomAt(double factor, QPointF at);

  QRectF scene_;
  TDraw draw_;
  QString nothing_;
  QString draw_problem_;
  bool stale_ = false;
  bool fitted_ = true;  // follows the widget's size until the builder zooms
  double pixels_per_mm_ = 1;
  QPointF offset_;  // widget pixels of the scene's origin
  QPointF drag_from_;
  bool dragging_ = false;
};

}  // namespace zelvanor
