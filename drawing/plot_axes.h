#pragma once

// What the sweep's plot and map share: ranges, ticks of 1, 2 or 5 times a
// power of ten and their labels, the mapping to the frame's pixels, the
// titles and the fixed inputs above the frame, and the three devices a plot
// is drawn on.

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "drawing/paper_name.h"

namespace zelvanor {

struct TPlotSize {
  int width;  // pixels
  int height;
};

struct TRange {
  double low;
  double high;
};

// Padded a little, and widened around a single value.
TRange Padded(double low, double high);

// A step of 1, 2 or 5 times a power of ten for about `count` ticks.
double TickStep(const TRange& range, int count);
QString TickText(double value, double step, QChar separator);
std::vector<double> Ticks(const TRange& range, double step);

// Maps values to the frame's pixels.
struct TScale {
  QRectF frame;
  TRange x;
  TRange y;
  double X(double value) const { return frame.left() + (value - x.low) / (x.high - x.low) * frame.width(); }
  double Y(double value) const { return frame.bottom() - (value - y.low) / (y.high - y.low) * frame.height(); }
};

// The size of the text of a plot of `area`: it grows with the plot, held
// back on a narrow one so that the legend leaves the frame room.
double PlotEm(const QRectF& area);

// Where the frame's top stands: under the title and the fixed inputs.
double FrameTop(const QRectF& area, double em);

// The ticks, grid and frame; the x ticks are the swept input's.
void DrawAxes(QPainter& painter, const TScale& scale, QChar separator, double em);

// The title and, under it, the line of the fixed inputs; the axis titles.
void DrawTitles(QPainter& painter, const QRectF& area, const QRectF& frame, const QString& title,
                const QString& fixed_inputs, const QString& x_title, const QString& y_title, double em);

// A font of the painter's family `ems` high.
QFont SizedFont(const QPainter& painter, double em, double ems);

// Draws on an SVG, a PNG or a PDF, chosen by the ending of `path` (a
// PathText): `draw` gets the painter and the area of the page to fill.
// A failure raises EDrawingError.
using TPlotDrawer = std::function<void(QPainter& painter, const QRectF& area)>;
QByteArray PlotBytes(const QString& path, TPaper paper, TPlotSize size, const QString& title, const TPlotDrawer& draw,
                     const QString& description = QStringLiteral("Zelvanor sweep"));

}  // namespace zelvanor
