#include "drawing/sweep_plot.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <optional>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "parts/drawing_error.h"
#include "drawing/output_file.h"
#include "drawing/paper.h"
#include "drawing/path_text.h"

namespace zelvanor {

namespace {

constexpr int kPdfDpi = 300;
constexpr int kSvgDpi = 96;
constexpr double kPdfMarginMm = 10;
constexpr int kTickCount = 7;              // about this many ticks on an axis
constexpr double kTickLabelRoom = 5;       // em of frame width for each tick of the input
constexpr std::size_t kMarkedPoints = 40;  // points are marked up to this many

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

struct TBand {
  TPointKind kind;
  QColor color;
  const char* label;
};

const std::array<TBand, 2> kBands{{
    {TPointKind::NoResult, {215, 215, 215}, "No valid result (message or fault)"},
    {TPointKind::NegativeBelly, {255, 225, 150}, "Negative belly length (L3 < 0)"},
}};

struct TRange {
  double low;
  double high;
};

// Padded a little, and widened around a single value.
TRange Padded(double low, double high) {
  if (!(high > low)) {
    const double half = low == 0 ? 1 : std::fabs(low) * 0.05;
    return {low - half, high + half};
  }
  const double pad = (high - low) * 0.04;
  return {low - pad, high + pad};
}

// A step of 1, 2 or 5 times a power of ten for about `count` ticks.
double TickStep(const TRange& range, int count) {
  const double raw = (range.high - range.low) / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double scaled = raw / magnitude;
  return (scaled < 1.5 ? 1 : scaled < 3 ? 2 : scaled < 7 ? 5 : 10) * magnitude;
}

QString TickText(double value, double step, QChar separator) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  QString text = QString::number(std::fabs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
  return text.replace('.', separator);
}

std::vector<double> Ticks(const TRange& range, double step) {
  std::vector<double> ticks;
  for (double i = std::ceil(range.low / step); i * step <= range.high; ++i) ticks.push_back(i * step);
  return ticks;
}

TRange ResultRange(const TSweepPlotData& plot) {
  double low = INFINITY;
  double high = -INFINITY;
  for (const TPlotCurve& curve : plot.curves) {
    for (const double value : curve.values) {
      if (!std::isfinite(value)) continue;
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  if (!(low <= high)) return {0, 1};
  return Padded(low, high);
}

bool HasKind(const TSweepPlotData& plot, TPointKind kind) {
  return std::find(plot.kinds.begin(), plot.kinds.end(), kind) != plot.kinds.end();
}

// Maps values to the frame's pixels.
struct TScale {
  QRectF frame;
  TRange x;
  TRange y;
  double X(double value) const { return frame.left() + (value - x.low) / (x.high - x.low) * frame.width(); }
  double Y(double value) const { return frame.bottom() - (value - y.low) / (y.high - y.low) * frame.height(); }
};

// Each point's band reaches halfway to its neighbours; runs of one kind are
// one band.
void DrawBands(QPainter& painter, const TScale& scale, const TSweepPlotData& plot) {
  const std::size_t n = plot.x.size();
  const auto left_of = [&](std::size_t i) {
    return i == 0 ? scale.frame.left() : scale.X((plot.x[i - 1] + plot.x[i]) / 2);
  };
  const auto right_of = [&](std::size_t i) {
    return i + 1 == n ? scale.frame.right() : scale.X((plot.x[i] + plot.x[i + 1]) / 2);
  };
  for (std::size_t i = 0; i < n;) {
    std::size_t end = i + 1;
    while (end < n && plot.kinds[end] == plot.kinds[i]) ++end;
    for (const TBand& band : kBands) {
      if (band.kind != plot.kinds[i]) continue;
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

// One polyline for each run of points that have the value.
void DrawCurve(QPainter& painter, const TScale& scale, const TSweepPlotData& plot, const TPlotCurve& curve,
               double mark) {
  QPolygonF run;
  const auto finish = [&] {
    if (run.size() > 1) painter.drawPolyline(run);
    run.clear();
  };
  for (std::size_t i = 0; i < plot.x.size(); ++i) {
    if (!std::isfinite(curve.values[i])) {
      finish();
      continue;
    }
    const QPointF point(scale.X(plot.x[i]), scale.Y(curve.values[i]));
    run << point;
    if (plot.x.size() <= kMarkedPoints) painter.drawEllipse(point, mark, mark);
  }
  finish();
}

void DrawAxes(QPainter& painter, const TScale& scale, const TSweepPlotData& plot, double em) {
  const QRectF& frame = scale.frame;
  QFont tick_font = painter.font();
  tick_font.setPixelSize(std::max(1, static_cast<int>(std::lround(em * 0.8))));
  painter.setFont(tick_font);
  const double tick = em * 0.4;
  // Long labels of the input need room side by side.
  const int x_ticks = std::clamp(static_cast<int>(frame.width() / (kTickLabelRoom * em)), 2, kTickCount);
  const double x_step = TickStep(scale.x, x_ticks);
  for (const double value : Ticks(scale.x, x_step)) {
    const double x = scale.X(value);
    painter.setPen(QPen(QColor(235, 235, 235), em * 0.06));
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(QPen(Qt::black, em * 0.08));
    painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + tick));
    painter.drawText(QRectF(x - 4 * em, frame.bottom() + tick, 8 * em, em * 1.2), Qt::AlignHCenter | Qt::AlignTop,
                     TickText(value, x_step, plot.separator));
  }
  const double y_step = TickStep(scale.y, kTickCount);
  for (const double value : Ticks(scale.y, y_step)) {
    const double y = scale.Y(value);
    painter.setPen(QPen(QColor(235, 235, 235), em * 0.06));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    painter.setPen(QPen(Qt::black, em * 0.08));
    painter.drawLine(QPointF(frame.left() - tick, y), QPointF(frame.left(), y));
    painter.drawText(QRectF(frame.left() - tick - 6 * em, y - em, 6 * em - em * 0.2, 2 * em),
                     Qt::AlignRight | Qt::AlignVCenter, TickText(value, y_step, plot.separator));
  }
  painter.setPen(QPen(Qt::black, em * 0.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
}

void DrawTitles(QPainter& painter, const QRectF& area, const TScale& scale, const TSweepPlotData& plot, double em) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em * 1.3))));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), em * 2.5), Qt::AlignCenter, plot.title);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
  painter.setFont(font);
  painter.drawText(QRectF(scale.frame.left(), scale.frame.bottom() + em * 2, scale.frame.width(), em * 1.8),
                   Qt::AlignCenter, plot.x_title);
  painter.save();
  painter.translate(area.left() + em * 1.2, scale.frame.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-scale.frame.height() / 2, -em, scale.frame.height(), em * 2), Qt::AlignCenter, plot.y_title);
  painter.restore();
}

struct TLegendEntry {
  QString label;
  std::optional<QPen> pen;     // a curve's
  std::optional<QColor> fill;  // a band's
};

std::vector<TLegendEntry> LegendEntries(const TSweepPlotData& plot, double line_width) {
  std::vector<TLegendEntry> entries;
  for (std::size_t i = 0; i < plot.curves.size(); ++i)
    entries.push_back({plot.curves[i].label, CurvePen(i, line_width), {}});
  for (const TBand& band : kBands) {
    if (HasKind(plot, band.kind)) entries.push_back({QString::fromUtf8(band.label), {}, band.color});
  }
  return entries;
}

double LegendWidth(QPainter& painter, const std::vector<TLegendEntry>& entries, double em) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em * 0.85))));
  const QFontMetricsF metrics(font, painter.device());
  double widest = 0;
  for (const TLegendEntry& entry : entries) widest = std::max(widest, metrics.horizontalAdvance(entry.label));
  return widest + em * 4;
}

void DrawLegend(QPainter& painter, const QRectF& box, const std::vector<TLegendEntry>& entries, double em) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em * 0.85))));
  painter.setFont(font);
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

TRange InputRange(const TSweepPlotData& plot) {
  if (plot.x.empty()) return {0, 1};
  const auto [low, high] = std::minmax_element(plot.x.begin(), plot.x.end());
  if (*high > *low) return {*low, *high};
  return Padded(*low, *high);
}

QByteArray SvgBytes(const TSweepPlotData& plot, TPlotSize size) {
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    // At the 96 pixels to the inch of CSS, a viewer shows the pixels asked.
    generator.setResolution(kSvgDpi);
    generator.setSize({size.width, size.height});
    generator.setViewBox(QRect(0, 0, size.width, size.height));
    generator.setTitle(plot.title);
    generator.setDescription(QStringLiteral("Zelvanor sweep"));
    QPainter painter;
    if (!painter.begin(&generator)) throw EDrawingError("cannot draw the SVG plot");
    painter.fillRect(QRectF(0, 0, size.width, size.height), Qt::white);
    DrawSweepPlot(painter, QRectF(0, 0, size.width, size.height), plot);
    if (!painter.end()) throw EDrawingError("cannot finish the SVG plot");
  }
  return svg.data();
}

QByteArray PngBytes(const TSweepPlotData& plot, TPlotSize size) {
  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw EDrawingError("cannot make a PNG plot of this size");
  image.fill(Qt::white);
  QPainter painter;
  if (!painter.begin(&image)) throw EDrawingError("cannot draw the PNG plot");
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawSweepPlot(painter, QRectF(0, 0, size.width, size.height), plot);
  if (!painter.end()) throw EDrawingError("cannot finish the PNG plot");
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!image.save(&png, "PNG")) throw EDrawingError("cannot encode the PNG plot");
  return png.data();
}

QByteArray PdfBytes(const TSweepPlotData& plot, TPaper paper) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    SetUpPdf(writer, paper, kPdfDpi, plot.title);
    QPainter painter;
    if (!painter.begin(&writer)) throw EDrawingError("cannot draw the PDF plot");
    const double margin = kPdfMarginMm / 25.4 * kPdfDpi;
    DrawSweepPlot(painter, QRectF(margin, margin, writer.width() - 2 * margin, writer.height() - 2 * margin), plot);
    if (!painter.end()) throw EDrawingError("cannot finish the PDF plot");
  }
  return pdf.data();
}

}  // namespace

void DrawSweepPlot(QPainter& painter, const QRectF& area, const TSweepPlotData& plot) {
  // The text grows with the plot, held back on a narrow one so that the
  // legend leaves the frame room.
  const double em = std::min(area.height() / 42, area.width() / 60);
  const double line_width = em * 0.16;
  const std::vector<TLegendEntry> entries = LegendEntries(plot, line_width);
  const double legend_width = LegendWidth(painter, entries, em);
  const QRectF frame(area.left() + em * 7.5, area.top() + em * 3, area.width() - em * 9 - legend_width,
                     area.height() - em * 7.5);
  const TScale scale{frame, InputRange(plot), ResultRange(plot)};

  DrawBands(painter, scale, plot);
  DrawAxes(painter, scale, plot, em);
  painter.save();
  painter.setClipRect(frame);
  for (std::size_t i = 0; i < plot.curves.size(); ++i) {
    painter.setPen(CurvePen(i, line_width));
    painter.setBrush(Qt::NoBrush);
    DrawCurve(painter, scale, plot, plot.curves[i], line_width * 1.5);
  }
  painter.restore();
  DrawTitles(painter, area, scale, plot, em);
  DrawLegend(painter, QRectF(frame.right() + em, frame.top(), legend_width, frame.height()), entries, em);
}

void WritePlot(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size) {
  const QString name = QString::fromLocal8Bit(PathBytes(path)).toLower();
  QByteArray bytes;
  if (name.endsWith(".svg")) {
    bytes = SvgBytes(plot, size);
  } else if (name.endsWith(".png")) {
    bytes = PngBytes(plot, size);
  } else if (name.endsWith(".pdf")) {
    bytes = PdfBytes(plot, paper);
  } else {
    throw EDrawingError("cannot tell the plot's format from " + PathBytes(path) + ": use .svg, .pdf or .png");
  }
  WriteWhole(path, bytes);
}

}  // namespace zelvanor
