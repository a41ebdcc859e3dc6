#pragma once

// Drawing in millimetres on a paint device of any resolution. Geometry is
// mapped to device pixels before it reaches the painter and text is set in
// device units, so that a PDF page and an SVG sheet come out the same size
// and no font is scaled by a world transform.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

#include "drawing/pattern_figure.h"

namespace zelvanor {

// The largest distance in mm an arc's cubic pieces may keep from the true
// circle: far below a printer's dot (0.02 mm at 1200 dpi) and below what a
// cut can hold.
inline constexpr double kArcTolerance = 0.001;
// The widest piece an arc is cut into: a quarter circle, beyond which one
// cubic parts quickly from its circle.
inline constexpr double kMaxArcPieceDegrees = 90;

struct TStroke {
  QColor color;
  double width = 0.25;  // mm
  bool dashed = false;
  // With `dashed`: mm drawn and mm left out, from the line's start; empty,
  // the usual dashes of a join or bend line.
  std::vector<double> dashes = {};
};

class TPageCanvas {
 public:
  // `device_per_mm` device pixels make one millimetre; the device's origin
  // is the page's top-left corner.
  TPageCanvas(QPainter& painter, double device_per_mm);

  void Line(QPointF from, QPointF to, const TStroke& stroke);
  void Path(const QPainterPath& path, const TStroke& stroke);
  void FillRect(const QRectF& rect, const QColor& color);
  void StrokeRect(const QRectF& rect, const TStroke& stroke);
  // The text's box is placed by `align` relative to the anchor: AlignLeft
  // puts the anchor at the box's left side, AlignBottom at its bottom, and
  // so on; lines are aligned the same way within the box.
  void Text(QPointF anchor, const QString& text, double em, Qt::Alignment align, const QColor& color);
  void TextInBox(const QRectF& box, const QString& text, double em, const QColor& color);
  // Width and height of a text in mm.
  TPoint TextSize(const QString& text, double em) const;
  void ClipTo(const QRectF& rect);
  void NoClip();
 private:
  QFont FontOf(double em) const;
  QPen PenOf(const TStroke& stroke) const;

  QPainter& painter_;
  double scale_;
  QTransform to_device_;
};

// How many equal cubic pieces an arc needs: the fewest of at most
// `max_piece_degrees` each that keep within kArcTolerance of the circle.
int ArcPieces(double radius, double sweep_degrees, double max_piece_degrees = kMaxArcPieceDegrees);

// Builds an arc around `centre` from ArcPieces equal cubic pieces; a
// full circle of a few millimetres takes four.
void AddArc(QPainterPath& path, QPointF centre, double radius, double start_degrees, double sweep_degrees,
            double max_piece_degrees = kMaxArcPieceDegrees);

// The text measure of figures for a paint device.
TTextMeasure MeasureOn(QPaintDevice& device);

}  // namespace zelvanor
