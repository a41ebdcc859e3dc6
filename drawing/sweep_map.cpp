#include "drawing/sweep_map.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/output_file.h"
#include "drawing/sweep_plot_data.h"

namespace zelvanor {

namespace {

const QColor kNoResultFill(215, 215, 215);
const QColor kNoResultOutline(0, 0, 0);
const QColor kBellyOutline(230, 110, 0);
const QColor kGivenColor(255, 255, 255);

// Viridis at five stops, from low to high: it reads in grey too.
const std::array<QColor, 5> kScale{{{68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}}};

QColor ScaleColor(double t) {
  t = std::clamp(t, 0.0, 1.0) * (kScale.size() - 1);
  const auto i = std::min(static_cast<std::size_t>(t), kScale.size() - 2);
  const double f = t - static_cast<double>(i);
  const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  return {mix(kScale[i].red(), kScale[i + 1].red()), mix(kScale[i].green(), kScale[i + 1].green()),
          mix(kScale[i].blue(), kScale[i + 1].blue())};
}

bool Holds(const TMapCell& cell, TPointKind kind) { return (cell.kinds & (1U << static_cast<unsigned>(kind))) != 0; }

// A cell of no result has no design with the value; one of a negative belly
// has such a design.
bool NoResult(const TMapCell& cell) { return cell.valued == 0; }
bool Belly(const TMapCell& cell) { return Holds(cell, TPointKind::NegativeBelly); }

// The swept values stand in the middle of their cells.
TRange CellRange(const TMapAxis& axis) {
  if (axis.count < 2 || !(axis.high > axis.low)) return Padded(axis.low, axis.high);
  const double half = (axis.high - axis.low) / static_cast<double>(axis.count - 1) / 2;
  return {axis.low - half, axis.high + half};
}

TRange ValueRange(const TSweepMapData& map) {
  double low = INFINITY;
  double high = -INFINITY;
  for (const TMapCell& cell : map.cells) {
    if (NoResult(cell)) continue;
    const double value = cell.sum / static_cast<double>(cell.valued);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  if (!(low <= high)) return {0, 1};
  if (!(high > low)) return Padded(low, high);
  return {low, high};
}

QRectF MapFrame(const QRectF& area) {
  const double em = PlotEm(area);
  const double top = FrameTop(area, em);
  return {area.left() + em * 7.5, top, area.width() - em * 29, area.bottom() - em * 4.5 - top};
}

QImage CellImage(const TSweepMapData& map, const TRange& values) {
  QImage image(map.x.cells, map.y.cells, QImage::Format_RGB32);
  for (int r = 0; r < map.y.cells; ++r) {
    for (int c = 0; c < map.x.cells; ++c) {
      const TMapCell& cell =
          map.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(map.x.cells) + static_cast<std::size_t>(c)];
      const QColor color =
          NoResult(cell)
              ? kNoResultFill
              : ScaleColor((cell.sum / static_cast<double>(cell.valued) - values.low) / (values.high - values.low));
      // The image's first row is the map's top.
      image.setPixelColor(c, map.y.cells - 1 - r, color);
    }
  }
  return image;
}

// The edges between cells that differ in `inside`, each run of them one line.
template <typename Inside>
void DrawOutline(QPainter& painter, const QRectF& frame, const TSweepMapData& map, const Inside& inside,
                 const QColor& color, double width) {
  const int columns = map.x.cells;
  const int rows = map.y.cells;
  const auto at = [&](int r, int c) {
    return inside(
        map.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)]);
  };
  const auto x_of = [&](int c) { return frame.left() + frame.width() * c / columns; };
  const auto y_of = [&](int r) { return frame.bottom() - frame.height() * r / rows; };
  painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
  // Vertical edges, between columns c - 1 and c, joined up the rows.
  for (int c = 1; c < columns; ++c) {
    for (int r = 0; r < rows;) {
      if (at(r, c - 1) == at(r, c)) {
        ++r;
        continue;
      }
      const int start = r;
      while (r < rows && at(r, c - 1) != at(r, c)) ++r;
      painter.drawLine(QPointF(x_of(c), y_of(start)), QPointF(x_of(c), y_of(r)));
    }
  }
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < columns;) {
      if (at(r - 1, c) == at(r, c)) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < columns && at(r - 1, c) != at(r, c)) ++c;
      painter.drawLine(QPointF(x_of(start), y_of(r)), QPointF(x_of(c), y_of(r)));
    }
  }
}

void DrawColorScale(QPainter& painter, const QRectF& bar, const TRange& values, const QString& label, QChar separator,
                    double em) {
  constexpr int kSteps = 64;
  for (int i = 0; i < kSteps; ++i) {
    const double t = (i + 0.5) / kSteps;
    painter.fillRect(
        QRectF(bar.left(), bar.bottom() - bar.height() * (i + 1) / kSteps, bar.width(), bar.height() / kSteps + 0.5),
        ScaleColor(t));
  }
  painter.setPen(QPen(Qt::black, em * 0.08));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(bar);
  painter.setFont(SizedFont(painter, em, 0.8));
  const double step = TickStep(values, 6);
  for (const double value : Ticks(values, step)) {
    const double y = bar.bottom() - (value - values.low) / (values.high - values.low) * bar.height();
    painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + em * 0.4, y));
    painter.drawText(QRectF(bar.right() + em * 0.6, y - em, em * 6, em * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     TickText(value, step, separator));
  }
  painter.setFont(SizedFont(painter, em, 0.85));
  painter.drawText(QRectF(bar.left() - em, bar.top() - em * 1.6, em * 12, em * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                   label);
}

void DrawMapLegend(QPainter& painter, const QRectF& box, const TSweepMapData& map, double em) {
  painter.setFont(SizedFont(painter, em, 0.85));
  double y = box.top();
  const auto entry = [&](const QString& label, const QColor& fill, const QColor& outline) {
    const QRectF swatch(box.left(), y - em * 0.45, em * 2, em * 0.9);
    painter.fillRect(swatch, fill);
    painter.setPen(QPen(outline, em * 0.15));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(swatch.right() + em * 0.5, y - em, box.width(), em * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     label);
    y += em * 1.5;
  };
  const bool no_result = std::any_of(map.cells.begin(), map.cells.end(), NoResult);
  const bool belly = std::any_of(map.cells.begin(), map.cells.end(), Belly);
  if (no_result) entry(map.texts.no_result, kNoResultFill, kNoResultOutline);
  if (belly) entry(map.texts.negative_belly, Qt::white, kBellyOutline);
}

void DrawMap(QPainter& painter, const QRectF& area, const TSweepMapData& map) {
  const double em = PlotEm(area);
  const QRectF frame = MapFrame(area);
  const TScale scale{frame, CellRange(map.x), CellRange(map.y)};
  const TRange values = ValueRange(map);
  DrawAxes(painter, scale, map.separator, em);
  // Scaled here, a pixel to a cell's pixel, since SVG viewers smooth an
  // image they scale themselves and would blur the cells' edges.
  painter.drawImage(frame,
                    CellImage(map, values)
                        .scaled(static_cast<int>(std::ceil(frame.width())), static_cast<int>(std::ceil(frame.height())),
                                Qt::IgnoreAspectRatio, Qt::FastTransformation));
  // Where the two edges meet, the edge of the results is drawn on top.
  DrawOutline(painter, frame, map, Belly, kBellyOutline, em * 0.12);
  DrawOutline(painter, frame, map, NoResult, kNoResultOutline, em * 0.12);
  if (map.x.given && map.y.given) {
    const QPointF given(scale.X(*map.x.given), scale.Y(*map.y.given));
    if (frame.contains(given)) {
      painter.setPen(QPen(Qt::black, em * 0.1));
      painter.setBrush(kGivenColor);
      painter.drawEllipse(given, em * 0.35, em * 0.35);
    }
  }
  painter.setPen(QPen(Qt::black, em * 0.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  if (std::all_of(map.cells.begin(), map.cells.end(), NoResult)) {
    painter.setFont(SizedFont(painter, em, 1.2));
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, map.texts.nothing_to_map);
  }
  DrawTitles(painter, area, frame, map.title, map.texts.fixed_inputs.arg(map.fixed_inputs.join("  ")), map.x.title,
             map.y.title, em);
  const QRectF bar(frame.right() + em * 2, frame.top() + em * 1.8, em * 1.5, frame.height() * 0.6);
  DrawColorScale(painter, bar, values, map.value_label, map.separator, em);
  DrawMapLegend(painter, QRectF(frame.right() + em * 2, bar.bottom() + em * 2, em * 20, em * 6), map, em);
  if (map.x.given && map.y.given) {
    painter.setFont(SizedFont(painter, em, 0.85));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(frame.right() + em * 2, bar.bottom() + em * 5.2, em * 20, em * 2),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QStringLiteral("\u25CB ") + map.given_label);
  }
}

}  // namespace

TPlotSize MapFramePixels(const TSweepMapData& map, const QString& path, TPlotSize size) {
  QRectF frame;
  PlotBytes(path, TPaper::A4, size, map.title, [&](QPainter&, const QRectF& area) { frame = MapFrame(area); });
  return {std::max(1, static_cast<int>(std::floor(frame.width()))),
          std::max(1, static_cast<int>(std::floor(frame.height())))};
}

QByteArray SweepMapBytes(const TSweepMapData& map, const QString& path, TPlotSize size) {
  return PlotBytes(path, TPaper::A4, size, map.title,
                   [&](QPainter& painter, const QRectF& area) { DrawMap(painter, area, map); });
}

void WriteMap(const TSweepMapData& map, const QString& path, TPlotSize size) {
  WriteWhole(path, SweepMapBytes(map, path, size));
}

}  // namespace zelvanor
