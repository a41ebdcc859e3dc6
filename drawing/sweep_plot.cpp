#include "drawing/sweep_plot.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/output_file.h"
#include "drawing/plot_columns.h"

namespace zelvanor {

namespace {

constexpr long long kMarkedPoints = 40;  // points are marked up to this many

const std::array<QColor, 10> kCurveColors{{{31, 119, 180},
                                           {255, 127, 14},
                                           {44, 160, 44},
                                           {214, 39, 40},
                                           {148, 103, 189},
                                           {140, 86, 75},
                                           {227, 119, 194},
                                           {0, 0, 0},
                                           {188, 189, 34},
                                           {23, 190, 207}}};
const std::array<Qt::PenStyle, 3> kCurveStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
const QColor kCurrentColor(90, 90, 90);

struct TBand {
  TPointKind kind;
  QColor color;
  QString TPlotTexts::*label;
};

// In the order they are told: a column with designs of both kinds is shaded
// as the first.
const std::array<TBand, 2> kBands{{
    {TPointKind::NoResult, {215, 215, 215}, &TPlotTexts::no_result},
    {TPointKind::NegativeBelly, {255, 225, 150}, &TPlotTexts::negative_belly},
}};

bool Holds(const TPlotColumn& column, TPointKind kind) {
  return (column.kinds & (1U << static_cast<unsigned>(kind))) != 0;
}

TPointKind ShadingOf(const TPlotColumn& column) {
  for (const TBand& band : kBands) {
    if (Holds(column, band.kind)) return band.kind;
  }
  return TPointKind::Valid;
}

bool HasKind(const TSweepPlotData& plot, TPointKind kind) {
  return std::any_of(plot.columns.begin(), plot.columns.end(),
                     [kind](const TPlotColumn& column) { return Holds(column, kind); });
}

long long Designs(const TSweepPlotData& plot) {
  long long designs = 0;
  for (const TPlotColumn& column : plot.columns) designs += column.designs;
  return designs;
}

TRange ResultRange(const TSweepPlotData& plot) {
  double low = INFINITY;
  double high = -INFINITY;
  for (const TPlotCurve& curve : plot.curves) {
    for (const TColumnExtremes& extremes : curve.columns) {
      if (!std::isfinite(extremes.low)) continue;
      low = std::min(low, extremes.low);
      high = std::max(high, extremes.high);
    }
  }
  if (!(low <= high)) return {0, 1};
  return Padded(low, high);
}

TRange InputRange(const TSweepPlotData& plot) {
  if (plot.x_high > plot.x_low) return {plot.x_low, plot.x_high};
  return Padded(plot.x_low, plot.x_high);
}

// Each column's band reaches halfway to the neighbouring designs; runs of
// one kind are one band.
void DrawBands(QPainter& painter, const TScale& scale, const TSweepPlotData& plot) {
  std::vector<const TPlotColumn*> filled;
  for (const TPlotColumn& column : plot.columns) {
    if (column.designs > 0) filled.push_back(&column);
  }
  const std::size_t n = filled.size();
  const auto left_of = [&](std::size_t i) {
    return i == 0 ? scale.frame.left() : scale.X((filled[i - 1]->x_last + filled[i]->x_first) / 2);
  };
  const auto right_of = [&](std::size_t i) {
    return i + 1 == n ? scale.frame.right() : scale.X((filled[i]->x_last + filled[i + 1]->x_first) / 2);
  };
  for (std::size_t i = 0; i < n;) {
    const TPointKind kind = ShadingOf(*filled[i]);
    std::size_t end = i + 1;
    while (end < n && ShadingOf(*filled[end]) == kind) ++end;
    for (const TBand& band : kBands) {
      if (band.kind != kind) continue;
      const double left = left_of(i);
      painter.fillRect(QRectF(left, scale.frame.top(), right_of(end - 1) - left, scale.frame.height()), band.color);
    }
    i = end;
  }
}

QPen CurvePen(std::size_t i, double width) {
  QPen pen(kCurveColors[i % kCurveColors.size()], width, kCurveStyles[(i / kCurveColors.size()) % kCurveStyles.size()]);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// One polyline for each run of columns whose designs have the value: a
// column's lowest and highest point in the order of the swept input, one
// point where they are one. A column without designs (a sweep of fewer
// designs than pixels) joins its neighbours; one whose designs have no
// value breaks the line.
void DrawCurve(QPainter& painter, const TScale& scale, const TSweepPlotData& plot, const TPlotCurve& curve,
               double mark) {
  const bool marked = Designs(plot) <= kMarkedPoints;
  QPolygonF run;
  const auto finish = [&] {
    if (run.size() > 1) painter.drawPolyline(run);
    run.clear();
  };
  const auto add = [&](double x, double value) {
    const QPointF point(scale.X(x), scale.Y(value));
    run << point;
    if (marked) painter.drawEllipse(point, mark, mark);
  };
  for (std::size_t i = 0; i < plot.columns.size(); ++i) {
    if (plot.columns[i].designs == 0) continue;
    const TColumnExtremes& extremes = curve.columns[i];
    if (!std::isfinite(extremes.low)) {
      finish();
      continue;
    }
    if (extremes.low_x == extremes.high_x) {
      add(extremes.low_x, extremes.low);
    } else if (extremes.low_x < extremes.high_x) {
      add(extremes.low_x, extremes.low);
      add(extremes.high_x, extremes.high);
    } else {
      add(extremes.high_x, extremes.high);
      add(extremes.low_x, extremes.low);
    }
  }
  finish();
}

struct TLegendEntry {
  QString label;
  std::optional<QPen> pen;     // a curve's or the current design's mark
  std::optional<QColor> fill;  // a band's
};

QPen CurrentPen(double line_width) { return QPen(kCurrentColor, line_width, Qt::DashDotLine); }

// Every entry the plot may have, whether or not it draws it, so that the
// frame is laid out before the points come.
std::vector<TLegendEntry> LegendEntries(const TSweepPlotData& plot, double line_width, bool all) {
  std::vector<TLegendEntry> entries;
  const bool curves = all || HasAnyValue(plot);
  for (std::size_t i = 0; i < plot.curves.size() && curves; ++i) {
    entries.push_back({plot.curves[i].label, CurvePen(i, line_width), {}});
  }
  if (plot.current && (all || (*plot.current >= InputRange(plot).low && *plot.current <= InputRange(plot).high))) {
    entries.push_back({plot.current_label, CurrentPen(line_width), {}});
  }
  for (const TBand& band : kBands) {
    if (all || HasKind(plot, band.kind)) entries.push_back({plot.texts.*band.label, {}, band.color});
  }
  return entries;
}

double LegendWidth(QPainter& painter, const std::vector<TLegendEntry>& entries, double em) {
  const QFontMetricsF metrics(SizedFont(painter, em, 0.85), painter.device());
  double widest = 0;
  for (const TLegendEntry& entry : entries) widest = std::max(widest, metrics.horizontalAdvance(entry.label));
  return widest + em * 4;
}

void DrawLegend(QPainter& painter, const QRectF& box, const std::vector<TLegendEntry>& entries, double em) {
  painter.setFont(SizedFont(painter, em, 0.85));
  double y = box.top() + em;
  for (const TLegendEntry& entry : entries) {
    const QRectF swatch(box.left() + em * 0.5, y - em * 0.45, em * 2, em * 0.9);
    if (entry.fill) {
      painter.fillRect(swatch, *entry.fill);
    } else {
      painter.setPen(*entry.pen);
      painter.drawLine(QPointF(swatch.left(), y), QPointF(swatch.right(), y));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(swatch.right() + em * 0.5, y - em, box.width(), em * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     entry.label);
    y += em * 1.5;
  }
}

// The frame, from the labels alone.
QRectF PlotFrame(QPainter& painter, const QRectF& area, const TSweepPlotData& plot) {
  const double em = PlotEm(area);
  const double legend_width = LegendWidth(painter, LegendEntries(plot, em * 0.16, true), em);
  const double top = FrameTop(area, em);
  return {area.left() + em * 7.5, top, area.width() - em * 9 - legend_width, area.bottom() - em * 4.5 - top};
}

}  // namespace

void DrawSweepPlot(QPainter& painter, const QRectF& area, const TSweepPlotData& plot) {
  const double em = PlotEm(area);
  const double line_width = em * 0.16;
  const QRectF frame = PlotFrame(painter, area, plot);
  const TScale scale{frame, InputRange(plot), ResultRange(plot)};

  DrawBands(painter, scale, plot);
  DrawAxes(painter, scale, plot.separator, em);
  painter.save();
  painter.setClipRect(frame);
  for (std::size_t i = 0; i < plot.curves.size(); ++i) {
    painter.setPen(CurvePen(i, line_width));
    painter.setBrush(Qt::NoBrush);
    DrawCurve(painter, scale, plot, plot.curves[i], line_width * 1.5);
  }
  if (plot.current && *plot.current >= scale.x.low && *plot.current <= scale.x.high) {
    painter.setPen(CurrentPen(line_width));
    const double x = scale.X(*plot.current);
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
  }
  painter.restore();
  if (!HasAnyValue(plot)) {
    // An empty frame with a legend of curves would look like a plot.
    painter.setPen(Qt::black);
    painter.setFont(SizedFont(painter, em, 1.2));
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, plot.texts.nothing_to_plot);
  }
  DrawTitles(painter, area, frame, plot.title, plot.texts.fixed_inputs.arg(plot.fixed_inputs.join("  ")), plot.x_title,
             plot.y_title, em);
  DrawLegend(painter, QRectF(frame.right() + em, frame.top(), area.right() - frame.right() - em, frame.height()),
             LegendEntries(plot, line_width, false), em);
}

int PlotColumnCount(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size) {
  double width = 1;
  // The same device and painter as the plot itself, so the same fonts.
  PlotBytes(path, paper, size, plot.title,
            [&](QPainter& painter, const QRectF& area) { width = PlotFrame(painter, area, plot).width(); });
  return std::max(1, static_cast<int>(std::ceil(width)));
}

QByteArray SweepPlotBytes(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size) {
  return PlotBytes(path, paper, size, plot.title,
                   [&](QPainter& painter, const QRectF& area) { DrawSweepPlot(painter, area, plot); });
}

void WritePlot(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size) {
  WriteWhole(path, SweepPlotBytes(plot, path, paper, size));
}

}  // namespace zelvanor
