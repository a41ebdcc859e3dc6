#include "drawing/pattern_pages.h"

#include <algorithm>
#include <set>
#include <utility>

#include "drawing/figure_drawing.h"
#include "drawing/ink_colors.h"
#include "drawing/number_text.h"

namespace {

constexpr double kCaptionEm = 3.2;
constexpr double kSmallEm = 2.6;
constexpr double kBarLength = 100;
constexpr double kBarHeight = 3;
constexpr double kMarkArm = 4;
constexpr double kMarkCircle = 2.5;
constexpr double kMarkWidth = 0.25;
const QString kDash = QStringLiteral(" \u2014 ");

QString RowColumn(int row, int column) {
  return QStringLiteral("row %1, column %2").arg(row).arg(column);
}

QString Short(int row, int column) { return QStringLiteral("r%1 c%2").arg(row).arg(column); }

// Maps the turned pattern's frame (y up) into the page's content zone so
// that `window` fills it; 1 mm stays 1 mm.
QTransform FrameToPage(const TBox& window, const QRectF& content) {
  return QTransform(1, 0, 0, -1, content.left() - window.x0, content.top() + window.y1);
}

void DrawAlignmentMark(TPageCanvas& canvas, QPointF at) {
  const TStroke stroke{AlignmentMarkColor(), kMarkWidth};
  canvas.Line(at - QPointF(kMarkArm, 0), at + QPointF(kMarkArm, 0), stroke);
  canvas.Line(at - QPointF(0, kMarkArm), at + QPointF(0, kMarkArm), stroke);
  QPainterPath circle;
  AddArc(circle, at, kMarkCircle, 0, 360);
  canvas.Path(circle, stroke);
}

// The joins of a tiled page: dashed lines along the cell's sides, where
// neighbouring pages are trimmed and laid over each other, and marks at the
// cell's corners and the middles of its sides, which the neighbours print
// at the same places of the pattern.
void DrawJoins(TPageCanvas& canvas, const QRectF& content, double overlap) {
  const QRectF cell = content.adjusted(overlap / 2, overlap / 2, -overlap / 2, -overlap / 2);
  const TStroke join{JoinLineColor(), kAnnotationWidth, true};
  canvas.Line({cell.left(), content.top()}, {cell.left(), content.bottom()}, join);
  canvas.Line({cell.right(), content.top()}, {cell.right(), content.bottom()}, join);
  canvas.Line({content.left(), cell.top()}, {content.right(), cell.top()}, join);
  canvas.Line({content.left(), cell.bottom()}, {content.right(), cell.bottom()}, join);
  for (const double x : {cell.left(), cell.center().x(), cell.right()}) {
    for (const double y : {cell.top(), cell.center().y(), cell.bottom()}) {
      if (x != cell.center().x() || y != cell.center().y()) DrawAlignmentMark(canvas, {x, y});
    }
  }
}

void DrawNeighbours(TPageCanvas& canvas, const QRectF& content, double overlap, const TTile& tile,
                    const std::set<std::pair<int, int>>& printed) {
  const QRectF cell = content.adjusted(overlap, overlap, -overlap, -overlap);
  const QColor color = PageTextColor();
  const auto has = [&](int row, int column) { return printed.count({row, column}) > 0; };
  const int r = tile.row;
  const int c = tile.column;
  if (has(r - 1, c)) canvas.Text({cell.center().x(), cell.top()}, "\u2191 " + Short(r - 1, c), kSmallEm,
                                 Qt::AlignHCenter | Qt::AlignTop, color);
  if (has(r + 1, c)) canvas.Text({cell.center().x(), cell.bottom()}, "\u2193 " + Short(r + 1, c), kSmallEm,
                                 Qt::AlignHCenter | Qt::AlignBottom, color);
  if (has(r, c - 1)) canvas.Text({cell.left(), cell.center().y() + 8}, "\u2190 " + Short(r, c - 1), kSmallEm,
                                 Qt::AlignLeft | Qt::AlignTop, color);
  if (has(r, c + 1)) canvas.Text({cell.right(), cell.center().y() + 8}, Short(r, c + 1) + " \u2192", kSmallEm,
                                 Qt::AlignRight | Qt::AlignTop, color);
}

void Caption(TPageCanvas& canvas, const TPageZones& zones, const QString& text) {
  canvas.Text({zones.header.left(), zones.header.center().y()}, text, kCaptionEm, Qt::AlignLeft | Qt::AlignVCenter,
              PageTextColor());
}

QString ValuesLine(const TConePattern& p) {
  return QStringLiteral("t = %1\u00B0   a = %2   b = %3   c = %4   d = %5   e = %6   f = %7   g = %8 mm")
      .arg(Tenths(p.t), Tenths(p.a), Tenths(p.b), Tenths(p.c), Tenths(p.d), Tenths(p.e), Tenths(p.f), Tenths(p.g));
}

// The pattern and a grid scaled into `area`, for the map and the page of a
// pattern too large to print.
QTransform ScaledInto(const TBox& bounds, const QRectF& area, double* scale) {
  *scale = std::min(area.width() / bounds.Width(), area.height() / bounds.Height());
  const double dx = area.center().x() - *scale * (bounds.x0 + bounds.x1) / 2;
  const double dy = area.center().y() + *scale * (bounds.y0 + bounds.y1) / 2;
  return QTransform(*scale, 0, 0, -*scale, dx, dy);
}

void DrawMapPage(TPageCanvas& canvas, const TPatternPlan& plan, const TPageZones& zones) {
  const TTiling& tiling = *plan.tiling;
  const TPatternFigure turned = Rotated(plan.figure, tiling.rotation);
  const int count = static_cast<int>(tiling.tiles.size());
  Caption(canvas, zones,
          plan.figure.name + kDash + QStringLiteral("map of its %1 true-scale pages (this page is not to scale)").arg(count));

  const QRectF notes(zones.content.left(), zones.content.top(), zones.content.width(), 34);
  const QString text =
      ValuesLine(plan.values) + "\n" +
      QStringLiteral("Grid of %1 rows and %2 columns; only the %3 cells that the pattern reaches are printed.")
          .arg(tiling.rows).arg(tiling.columns).arg(count) +
      "\n" +
      QStringLiteral("Neighbouring pages share %1 mm. Trim a page along its dashed join line, lay it over its "
                     "neighbour so that the magenta crosses meet, and tape.")
          .arg(kTileOverlap) +
      "\n" +
      QStringLiteral("On paper the pattern is turned by %1\u00B0; its first straight edge is green, the second teal, "
                     "arc a red, arc b blue.")
          .arg(tiling.rotation);
  canvas.Text(notes.topLeft(), text, kSmallEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());

  const QRectF area = zones.content.adjusted(0, notes.height() + 4, 0, 0);
  double scale = 1;
  const QTransform to_page = ScaledInto(tiling.grid, area, &scale);
  std::set<std::pair<int, int>> printed;
  for (const TTile& tile : tiling.tiles) printed.insert({tile.row, tile.column});
  const double step_x = tiling.grid.Width() / tiling.columns;
  const double step_y = tiling.grid.Height() / tiling.rows;
  for (int row = 1; row <= tiling.rows; ++row) {
    for (int column = 1; column <= tiling.columns; ++column) {
      if (printed.count({row, column})) continue;
      const TBox cell{tiling.grid.x0 + (column - 1) * step_x, tiling.grid.y1 - row * step_y,
                      tiling.grid.x0 + column * step_x, tiling.grid.y1 - (row - 1) * step_y};
      canvas.StrokeRect(to_page.mapRect(QRectF(cell.x0, cell.y0, cell.Width(), cell.Height())),
                        {JoinLineColor(), 0.1, true});
    }
  }
  DrawOutline(canvas, turned, to_page, kOutlineWidth);
  const double em = std::clamp(std::min(step_x, step_y) * scale / 5, 1.2, 3.5);
  for (int i = 0; i < count; ++i) {
    const TTile& tile = tiling.tiles[static_cast<std::size_t>(i)];
    const QRectF cell = to_page.mapRect(QRectF(tile.cell.x0, tile.cell.y0, tile.cell.Width(), tile.cell.Height()));
    canvas.StrokeRect(cell, {PageTextColor(), 0.2});
    canvas.TextInBox(cell, QStringLiteral("%1,%2\np. %3").arg(tile.row).arg(tile.column).arg(plan.first_page + 1 + i),
                     em, PageTextColor());
  }
}

void DrawTooLargePage(TPageCanvas& canvas, const TPatternPlan& plan, const TPageZones& zones, TPaper paper) {
  Caption(canvas, zones, plan.figure.name + kDash + QStringLiteral("not printed at true scale"));
  const QString text = ValuesLine(plan.values) + "\n" +
                       QStringLiteral("At true scale this pattern would need more than %1 pages of %2. "
                                      "Cut it from the DXF or the SVG sheet instead.")
                           .arg(kMaxPatternPages)
                           .arg(PaperName(paper));
  canvas.Text(zones.content.topLeft(), text, kSmallEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
  const TPatternFigure& figure = plan.figure;
  const QRectF area = zones.content.adjusted(0, 20, 0, 0);
  double scale = 1;
  const QTransform to_page = ScaledInto(SectorBounds(figure.sector), area, &scale);
  DrawOutline(canvas, figure, to_page, kOutlineWidth);
}

void DrawTilePage(TPageCanvas& canvas, const TPatternPlan& plan, const TTile& tile, const TPageZones& zones,
                  const std::set<std::pair<int, int>>& printed, int page_in_plan) {
  const TTiling& tiling = *plan.tiling;
  const TBox window = PageWindow(tiling, tile, plan.sheet);
  const TPatternFigure turned = Rotated(plan.figure, tiling.rotation);
  canvas.ClipTo(zones.content);
  DrawFigure(canvas, turned, FrameToPage(window, zones.content), tiling.labels, TFigureDetail::Full);
  if (!tiling.single_page) {
    DrawJoins(canvas, zones.content, plan.sheet.overlap);
    DrawNeighbours(canvas, zones.content, plan.sheet.overlap, tile, printed);
  }
  canvas.NoClip();

  QString caption = plan.figure.name + kDash + QStringLiteral("true scale 1:1");
  if (tiling.single_page) {
    caption += kDash + QStringLiteral("whole pattern on this page");
  } else {
    caption += kDash + "page " + RowColumn(tile.row, tile.column) +
               QStringLiteral(" (of %1 \u00D7 %2)").arg(tiling.rows).arg(tiling.columns) + kDash +
               QStringLiteral("%1 of %2").arg(page_in_plan).arg(tiling.tiles.size());
  }
  Caption(canvas, zones, caption);
  DrawCalibrationBar(canvas, zones);
}

}  // namespace

TPatternPlan PlanPattern(const QString& name, const TConePattern& values, const TConeSector& sector,
                         const TPageZones& zones, const TTextMeasure& measure) {
  TPatternPlan plan;
  plan.figure = PatternFigure(name, values, sector);
  plan.values = values;
  plan.sheet = {zones.content.width(), zones.content.height(), kTileOverlap};
  plan.tiling = TilePattern(plan.figure, measure, plan.sheet, kMaxPatternPages);
  return plan;
}

int PageCount(const TPatternPlan& plan) {
  if (!plan.tiling) return 1;
  if (plan.tiling->single_page) return 1;
  return 1 + static_cast<int>(plan.tiling->tiles.size());
}

void DrawPatternPages(TPageCanvas& canvas, const std::function<void()>& next_page, const TPatternPlan& plan,
                      const TPageZones& zones, TPaper paper) {
  if (!plan.tiling) {
    next_page();
    DrawTooLargePage(canvas, plan, zones, paper);
    return;
  }
  const TTiling& tiling = *plan.tiling;
  std::set<std::pair<int, int>> printed;
  for (const TTile& tile : tiling.tiles) printed.insert({tile.row, tile.column});
  if (!tiling.single_page) {
    next_page();
    DrawMapPage(canvas, plan, zones);
  }
  int page_in_plan = 0;
  for (const TTile& tile : tiling.tiles) {
    next_page();
    DrawTilePage(canvas, plan, tile, zones, printed, ++page_in_plan);
  }
}

void DrawCalibrationBar(TPageCanvas& canvas, const TPageZones& zones) {
  const QRectF bar(zones.footer.left(), zones.footer.top() + 3, kBarLength, kBarHeight);
  canvas.FillRect(bar, CalibrationBarColor());
  const QColor text = PageTextColor();
  canvas.Text({bar.left(), bar.bottom() + 0.8}, QStringLiteral("0"), kSmallEm, Qt::AlignLeft | Qt::AlignTop, text);
  canvas.Text({bar.center().x(), bar.bottom() + 0.8}, QStringLiteral("50"), kSmallEm,
              Qt::AlignHCenter | Qt::AlignTop, text);
  canvas.Text({bar.right(), bar.bottom() + 0.8}, QStringLiteral("100 mm"), kSmallEm, Qt::AlignRight | Qt::AlignTop,
              text);
  canvas.Text({bar.right() + 4, bar.center().y()},
              QStringLiteral("This bar must measure 100 mm.\nIf it does not, print again at actual size (100 %)."),
              kSmallEm, Qt::AlignLeft | Qt::AlignVCenter, text);
}
