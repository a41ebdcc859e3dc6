#include "workshop/zoom_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "drawing/pdf_book.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "workshop/readable_colours.h"

namespace zelvanor {

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kFitMargin = 12;  // px around a fitted scene
// From a whole chamber on a phone-sized view to a tenth of a millimetre
// across several pixels.
constexpr double kMinPixelsPerMm = 0.02;
constexpr double kMaxPixelsPerMm = 200;

}  // namespace

TZoomView::TZoomView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(120, 90);
  setAutoFillBackground(false);
  setCursor(Qt::OpenHandCursor);
}

void TZoomView::Show(const QRectF& scene, TDraw draw, bool keep_zoom) {
  const QPointF middle = (QPointF(width(), height()) / 2 - offset_) / pixels_per_mm_;
  scene_ = scene;
  draw_ = std::move(draw);
  nothing_.clear();
  if (!keep_zoom || fitted_) {
    Fit();
  } else {
    offset_ = QPointF(width(), height()) / 2 - middle * pixels_per_mm_;
    update();
  }
}

void TZoomView::ShowNothing(const QString& text) {
  draw_ = nullptr;
  nothing_ = text;
  update();
}

void TZoomView::SetStale(bool stale) {
  if (stale_ == stale) return;
  stale_ = stale;
  update();
}

void TZoomView::Fit() {
  fitted_ = true;
  if (scene_.isEmpty()) {
    update();
    return;
  }
  const double room_x = std::max(1.0, width() - 2 * kFitMargin);
  const double room_y = std::max(1.0, height() - 2 * kFitMargin);
  pixels_per_mm_ = std::clamp(std::min(room_x / scene_.width(), room_y / scene_.height()), kMinPixelsPerMm,
                              kMaxPixelsPerMm);
  offset_ = QPointF(width(), height()) / 2 - scene_.center() * pixels_per_mm_;
  update();
  emit ZoomChanged(pixels_per_mm_);
}

void TZoomView::ZoomIn() { ZoomAt(kZoomStep, QPointF(width(), height()) / 2); }

void TZoomView::ZoomOut() { ZoomAt(1 / kZoomStep, QPointF(width(), height()) / 2); }

void TZoomView::ZoomAt(double factor, QPointF at) {
  const double next = std::clamp(pixels_per_mm_ * factor, kMinPixelsPerMm, kMaxPixelsPerMm);
  const QPointF under = (at - offset_) / pixels_per_mm_;
  pixels_per_mm_ = next;
  offset_ = at - under * pixels_per_mm_;
  fitted_ = false;
  update();
  emit ZoomChanged(pixels_per_mm_);
}

void TZoomView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Mid));
  if (!draw_) {
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, nothing_);
    return;
  }
  const QRectF paper(offset_ + scene_.topLeft() * pixels_per_mm_, scene_.size() * pixels_per_mm_);
  painter.fillRect(paper, Qt::white);
  painter.save();
  painter.translate(offset_);
  // The canvas works in the PDF's device units, so that every text is
  // measured and placed as on the PDF's pages; the painter brings them to
  // the screen's pixels.
  painter.scale(pixels_per_mm_ / kPdfDevicePerMm, pixels_per_mm_ / kPdfDevicePerMm);
  draw_problem_.clear();
  try {
    TPageCanvas canvas(painter, kPdfDevicePerMm);
    draw_(canvas);
  } catch (const Exception& failure) {
    draw_problem_ = tr("This drawing cannot be made: %1").arg(ToQString(failure.Message()));
  }
  painter.restore();
  if (!draw_problem_.isEmpty() || stale_) {
    const QString text = draw_problem_.isEmpty() ? tr("Stale: the drawing is of the last design that could be drawn.")
                                                 : draw_problem_;
    const QRect band(0, 0, width(), painter.fontMetrics().height() + 8);
    painter.fillRect(band, kMessageBackground);
    painter.setPen(kMessageText);
    painter.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
  }
}

void TZoomView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  ZoomAt(std::pow(kZoomStep, steps), event->position());
  event->accept();
}

void TZoomView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  drag_from_ = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void TZoomView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  offset_ += event->position() - drag_from_;
  drag_from_ = event->position();
  fitted_ = false;
  update();
}

void TZoomView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
}

void TZoomView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomIn();
      return;
    case Qt::Key_Minus:
      ZoomOut();
      return;
    case Qt::Key_0:
    case Qt::Key_Home:
      Fit();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TZoomView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fitted_) Fit();
}

}  // namespace zelvanor
