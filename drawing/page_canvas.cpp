#include "drawing/page_canvas.h"

#include <QFontMetricsF>
#include <QPen>

#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

constexpr double kDashMm = 3;
constexpr double kGapMm = 1.5;
constexpr int kTextFlags = Qt::TextDontClip;

QFont FontFor(double em, double device_per_mm, int dpi) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  // A point size is turned into pixels with the device's dpi; choose it so
  // that the pixel size is `em` millimetres on this device.
  font.setPointSizeF(em * device_per_mm * 72.0 / dpi);
  return font;
}

TPoint MeasureText(const QFont& font, QPaintDevice* device, const QString& text, double device_per_mm) {
  const QFontMetricsF metrics(font, device);
  const QRectF box = metrics.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop | kTextFlags, text);
  return {box.width() / device_per_mm, box.height() / device_per_mm};
}

}  // namespace

TPageCanvas::TPageCanvas(QPainter& painter, double device_per_mm)
    : painter_(painter), scale_(device_per_mm), to_device_(QTransform::fromScale(device_per_mm, device_per_mm)) {
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setBrush(Qt::NoBrush);
}

QFont TPageCanvas::FontOf(double em) const { return FontFor(em, scale_, painter_.device()->logicalDpiY()); }

QPen TPageCanvas::PenOf(const TStroke& stroke) const {
  QPen pen(stroke.color);
  pen.setWidthF(stroke.width * scale_);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (stroke.dashed && stroke.dashes.empty()) pen.setDashPattern({kDashMm / stroke.width, kGapMm / stroke.width});
  if (stroke.dashed && !stroke.dashes.empty()) {
    // Qt counts dashes in pen widths.
    QList<qreal> pattern;
    for (const double mm : stroke.dashes) pattern << mm / stroke.width;
    pen.setDashPattern(pattern);
  }
  return pen;
}

void TPageCanvas::Line(QPointF from, QPointF to, const TStroke& stroke) {
  painter_.setPen(PenOf(stroke));
  painter_.drawLine(to_device_.map(from), to_device_.map(to));
}

void TPageCanvas::Path(const QPainterPath& path, const TStroke& stroke) {
  painter_.setPen(PenOf(stroke));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(to_device_.map(path));
}

void TPageCanvas::FillRect(const QRectF& rect, const QColor& color) {
  painter_.fillRect(to_device_.mapRect(rect), color);
}

void TPageCanvas::StrokeRect(const QRectF& rect, const TStroke& stroke) {
  painter_.setPen(PenOf(stroke));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(to_device_.mapRect(rect));
}

void TPageCanvas::Text(QPointF anchor, const QString& text, double em, Qt::Alignment align, const QColor& color) {
  const TPoint size = TextSize(text, em);
  double left = anchor.x() - size.x / 2;
  if (align & Qt::AlignLeft) left = anchor.x();
  if (align & Qt::AlignRight) left = anchor.x() - size.x;
  double top = anchor.y() - size.y / 2;
  if (align & Qt::AlignTop) top = anchor.y();
  if (align & Qt::AlignBottom) top = anchor.y() - size.y;
  painter_.setFont(FontOf(em));
  painter_.setPen(color);
  const Qt::Alignment lines = align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
  painter_.drawText(to_device_.mapRect(QRectF(left, top, size.x, size.y)),
                    static_cast<int>((lines ? lines : Qt::AlignHCenter) | Qt::AlignTop) | kTextFlags, text);
}

void TPageCanvas::TextInBox(const QRectF& box, const QString& text, double em, const QColor& color) {
  painter_.setFont(FontOf(em));
  painter_.setPen(color);
  painter_.drawText(to_device_.mapRect(box), Qt::AlignCenter | kTextFlags, text);
}

TPoint TPageCanvas::TextSize(const QString& text, double em) const {
  return MeasureText(FontOf(em), painter_.device(), text, scale_);
}

void TPageCanvas::ClipTo(const QRectF& rect) { painter_.setClipRect(to_device_.mapRect(rect)); }

void TPageCanvas::NoClip() { painter_.setClipping(false); }

int ArcPieces(double radius, double sweep_degrees, double max_piece_degrees) {
  const double sweep = std::abs(sweep_degrees);
  if (!std::isfinite(sweep) || !std::isfinite(radius)) return 1;
  int pieces = std::max(1, static_cast<int>(std::ceil(sweep / max_piece_degrees)));
  // A cubic that meets its circle at both ends and in the middle, over an
  // angle θ, keeps within 2r·sin⁶(θ/4) / (27·cos²(θ/4)) of it (outside only).
  const auto deviation = [&](int n) {
    const double quarter = sweep / n * std::numbers::pi / 180 / 4;
    const double s = std::sin(quarter);
    const double c = std::cos(quarter);
    return 2 * std::abs(radius) * std::pow(s, 6) / (27 * c * c);
  };
  while (deviation(pieces) > kArcTolerance) ++pieces;
  return pieces;
}

void AddArc(QPainterPath& path, QPointF centre, double radius, double start_degrees, double sweep_degrees,
            double max_piece_degrees) {
  const int pieces = ArcPieces(radius, sweep_degrees, max_piece_degrees);
  const double step = sweep_degrees / pieces * std::numbers::pi / 180;
  const auto at = [&](double angle, double along) {
    // The point at `angle` moved `along` times the radius along the tangent.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QPointF(centre.x() + radius * (c - along * s), centre.y() + radius * (s + along * c));
  };
  // Control points of a cubic that meets the circle at both ends and in the middle.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  double angle = start_degrees * std::numbers::pi / 180;
  const QPointF first = at(angle, 0);
  if (path.elementCount() == 0 || path.currentPosition() != first) path.moveTo(first);
  for (int i = 0; i < pieces; ++i) {
    const double next = angle + step;
    path.cubicTo(at(angle, k), at(next, -k), at(next, 0));
    angle = next;
  }
}

TTextMeasure MeasureOn(QPaintDevice& device) {
  const double device_per_mm = device.logicalDpiX() / 25.4;
  return [&device, device_per_mm](const QString& text, double em) {
    return MeasureText(FontFor(em, device_per_mm, device.logicalDpiY()), &device, text, device_per_mm);
  };
}

}  // namespace zelvanor
