#include "drawing/pattern_pages.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "drawing/figure_drawing.h"
#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/page_labels.h"
#include "drawing/wrapped_text.h"
#include "engine/cone_fields.h"

namespace zelvanor {

namespace {

constexpr double kCaptionEm = 3.2;
constexpr double kSmallEm = kHeaderLineEm;
constexpr double kMinMapEm = 2;  // mm: the smallest text that reads at print size
constexpr double kMaxMapEm = 3.5;
constexpr double kMapCellPadding = 1;
constexpr double kMapGap = 4;          // between the notes and the map
constexpr double kMapEdgeNumbers = 5;  // room for the numbers along the map's edges
constexpr double kBarLength = 100;
constexpr double kBarClearance = 1.5;  // from the content zone to the bars' base lines
constexpr double kTickWidth = 0.15;
constexpr double kBarNumberEm = 2;
// Tick lengths every 1, 5 and 10 mm.
constexpr std::array<std::pair<double, double>, 3> kTicks{{{1, 1.5}, {5, 2.5}, {10, 3.5}}};
constexpr double kMarkArm = 4;
constexpr double kMarkCircle = 2.5;
constexpr double kMarkWidth = 0.25;
constexpr double kHeaderLine = 3.2;   // mm of header for each small line under the caption
constexpr double kCaptionLine = 4.4;  // mm from the header's top to its first small line
constexpr double kWarningLift = 0.8;  // mm from the header's bottom up to the warning's
const QString kDash = QStringLiteral(" \u2014 ");

QString MapCellName(const TPageTexts& texts, int row, int column, int page) {
  return texts.map_cell.arg(QString::number(row), QString::number(column), QString::number(page));
}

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

// The notes towards the printed neighbours; those that found no clear
// place on the pattern are returned for the caption.
QStringList DrawNeighbours(TPageCanvas& canvas, const TPatternPlan& plan, const TPatternFigure& turned,
                           const TTile& tile, const QTransform& to_page, const std::set<std::pair<int, int>>& printed) {
  const TTextMeasure measure = [&canvas](const QString& text, double em) { return canvas.TextSize(text, em); };
  QStringList in_caption;
  for (const TNeighbourNote& note : NeighbourNotes(*plan.tiling, tile, plan.page, measure, FigureInk(turned))) {
    if (!printed.count({note.row, note.column})) continue;
    if (note.in_caption) {
      in_caption << note.text;
      continue;
    }
    const QRectF box = to_page.mapRect(QRectF(note.box.x0, note.box.y0, note.box.Width(), note.box.Height()));
    canvas.TextInBox(box, note.text, kNeighbourNoteEm, PageTextColor());
  }
  return in_caption;
}

// The page's caption, under it the plan's header lines, and last the plan's
// warning when it has one.
void Caption(TPageCanvas& canvas, const TPageZones& zones, const QString& text, const TPatternPlan& plan) {
  const QString& warning = plan.warning;
  if (warning.isEmpty() && plan.header.isEmpty()) {
    canvas.Text({zones.header.left(), zones.header.center().y()}, text, kCaptionEm, Qt::AlignLeft | Qt::AlignVCenter,
                PageTextColor());
    return;
  }
  canvas.Text(zones.header.topLeft(), text, kCaptionEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
  double y = zones.header.top() + kCaptionLine;
  for (const QString& line : plan.header) {
    canvas.Text({zones.header.left(), y}, line, kSmallEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
    y += kHeaderLine;
  }
  if (!warning.isEmpty()) {
    // Lifted off the content, where the pattern's lines start.
    canvas.Text(zones.header.bottomLeft() - QPointF(0, kWarningLift), warning, kSmallEm,
                Qt::AlignLeft | Qt::AlignBottom, WarningColor());
  }
}

// The pattern and a grid scaled into `area`, for the map and the page of a
// pattern too large to print.
QTransform ScaledInto(const TBox& bounds, const QRectF& area, double* scale) {
  *scale = std::min(area.width() / bounds.Width(), area.height() / bounds.Height());
  const double dx = area.center().x() - *scale * (bounds.x0 + bounds.x1) / 2;
  const double dy = area.center().y() + *scale * (bounds.y0 + bounds.y1) / 2;
  return QTransform(*scale, 0, 0, -*scale, dx, dy);
}

// How the map names the page of each cell: both in the cell when they fit
// at a readable size, else only the page number, else neither and a list
// beside the map, whose rows and columns are numbered along its edges.
enum class TMapNames { RowColumnAndPage, PageOnly, Listed };

struct TMapLabelling {
  TMapNames names = TMapNames::Listed;
  double em = kMinMapEm;
};

// The largest font size up to kMaxMapEm at which `text` fits a cell.
double FittingEm(TPageCanvas& canvas, const QString& text, double cell_width, double cell_height) {
  const TPoint at_one = canvas.TextSize(text, 1);
  return std::min({kMaxMapEm, (cell_width - kMapCellPadding) / at_one.x, (cell_height - kMapCellPadding) / at_one.y});
}

TMapLabelling MapLabelling(TPageCanvas& canvas, const TPatternPlan& plan, double cell_width, double cell_height) {
  const TTiling& tiling = *plan.tiling;
  const int last_page = plan.first_page + static_cast<int>(tiling.tiles.size());
  const double both =
      FittingEm(canvas, MapCellName(plan.texts, tiling.rows, tiling.columns, last_page), cell_width, cell_height);
  if (both >= kMinMapEm) return {TMapNames::RowColumnAndPage, both};
  const double page = FittingEm(canvas, QString::number(last_page), cell_width, cell_height);
  if (page >= kMinMapEm) return {TMapNames::PageOnly, page};
  return {};
}

// "page: row,column" for every printed cell, wrapped to `width`.
QString PageList(TPageCanvas& canvas, const TPatternPlan& plan, double width) {
  QString text = plan.texts.pages_by_cell;
  QString line = text;
  for (std::size_t i = 0; i < plan.tiling->tiles.size(); ++i) {
    const TTile& tile = plan.tiling->tiles[i];
    const QString entry =
        QStringLiteral("%1: %2,%3").arg(plan.first_page + 1 + static_cast<int>(i)).arg(tile.row).arg(tile.column);
    if (canvas.TextSize(line + "   " + entry, kSmallEm).x > width) {
      text += "\n" + entry;
      line = entry;
    } else {
      text += "   " + entry;
      line += "   " + entry;
    }
  }
  return text;
}

// Numbers along the top and the left of the grid, as many as stand apart.
void NumberRowsAndColumns(TPageCanvas& canvas, const TTiling& tiling, const QTransform& to_page) {
  const QRectF grid =
      to_page.mapRect(QRectF(tiling.grid.x0, tiling.grid.y0, tiling.grid.Width(), tiling.grid.Height()));
  const double cell_width = grid.width() / tiling.columns;
  const double cell_height = grid.height() / tiling.rows;
  const TPoint widest_column = canvas.TextSize(QString::number(tiling.columns), kMinMapEm);
  const TPoint widest_row = canvas.TextSize(QString::number(tiling.rows), kMinMapEm);
  // Capped before the cast: a cell of no width leaves one number only.
  const auto step = [](double room, double cell, int count) {
    return static_cast<int>(std::clamp(std::ceil(room / cell), 1.0, static_cast<double>(count)));
  };
  const int column_step = step(widest_column.x + kMapCellPadding, cell_width, tiling.columns);
  const int row_step = step(widest_row.y + kMapCellPadding, cell_height, tiling.rows);
  const QColor color = PageTextColor();
  for (int column = 1; column <= tiling.columns; column += column_step) {
    canvas.Text({grid.left() + (column - 0.5) * cell_width, grid.top() - 1}, QString::number(column), kMinMapEm,
                Qt::AlignHCenter | Qt::AlignBottom, color);
  }
  for (int row = 1; row <= tiling.rows; row += row_step) {
    canvas.Text({grid.left() - 1, grid.top() + (row - 0.5) * cell_height}, QString::number(row), kMinMapEm,
                Qt::AlignRight | Qt::AlignVCenter, color);
  }
}

void DrawMapPage(TPageCanvas& canvas, const TPatternPlan& plan, const TPageZones& zones) {
  const TTiling& tiling = *plan.tiling;
  const TPatternFigure turned = Rotated(plan.figure, tiling.rotation);
  const TPageTexts& texts = plan.texts;
  const int count = static_cast<int>(tiling.tiles.size());
  Caption(canvas, zones,
          plan.figure.name + kDash + texts.map_of.arg(CountOf(count, texts.true_scale_page, texts.true_scale_pages)),
          plan);

  const QString grid =
      texts.grid.arg(CountOf(tiling.rows, texts.row, texts.rows), CountOf(tiling.columns, texts.column, texts.columns));
  const QString printed_cells =
      count == tiling.rows * tiling.columns
          ? (count == 1 ? texts.one_cell_printed : texts.all_cells_printed.arg(count))
          : (count == 1 ? texts.one_reached_cell_printed : texts.reached_cells_printed.arg(count));
  const QString overlap = plan.units == TUnits::Inches ? LengthWithUnit(kTileOverlap, plan.units)
                                                       : QStringLiteral("%1 mm").arg(kTileOverlap);
  // Within the content's width, however long the notes' language makes them.
  const TTextMeasure measure = [&canvas](const QString& line, double em) { return canvas.TextSize(line, em); };
  const double width = zones.content.width();
  QString text = WrappedText(plan.values_line + "\n" + grid + printed_cells + "\n" + texts.overlap.arg(overlap) +
                                 "\n" + texts.turned.arg(tiling.rotation).arg(plan.colours),
                             width, kSmallEm, measure);

  // The map's scale and its cells' size decide how the cells are named.
  const double notes_height = canvas.TextSize(text + "\n", kSmallEm).y;
  QRectF area = zones.content.adjusted(0, notes_height + kMapGap, 0, 0);
  double scale = 1;
  ScaledInto(tiling.grid, area, &scale);
  const double step_x = tiling.grid.Width() / tiling.columns;
  const double step_y = tiling.grid.Height() / tiling.rows;
  TMapLabelling labelling = MapLabelling(canvas, plan, step_x * scale, step_y * scale);
  if (labelling.names == TMapNames::PageOnly) text += "\n" + WrappedText(texts.cell_page, width, kSmallEm, measure);
  if (labelling.names == TMapNames::Listed) {
    text += "\n" + PageList(canvas, plan, zones.content.width());
    area = zones.content.adjusted(kMapEdgeNumbers, canvas.TextSize(text, kSmallEm).y + kMapGap + kMapEdgeNumbers, 0, 0);
  }
  canvas.Text(zones.content.topLeft(), text, kSmallEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());

  const QTransform to_page = ScaledInto(tiling.grid, area, &scale);
  std::set<std::pair<int, int>> printed;
  for (const TTile& tile : tiling.tiles) printed.insert({tile.row, tile.column});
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
  for (int i = 0; i < count; ++i) {
    const TTile& tile = tiling.tiles[static_cast<std::size_t>(i)];
    const QRectF cell = to_page.mapRect(QRectF(tile.cell.x0, tile.cell.y0, tile.cell.Width(), tile.cell.Height()));
    canvas.StrokeRect(cell, {PageTextColor(), 0.2});
    const int page = plan.first_page + 1 + i;
    if (labelling.names == TMapNames::Listed) continue;
    const QString name = labelling.names == TMapNames::RowColumnAndPage
                             ? MapCellName(texts, tile.row, tile.column, page)
                             : QString::number(page);
    // On a clear ground, so that the outline does not run through it.
    const TPoint size = canvas.TextSize(name, labelling.em);
    const QRectF ground(cell.center().x() - size.x / 2, cell.center().y() - size.y / 2, size.x, size.y);
    canvas.FillRect(ground, Qt::white);
    canvas.TextInBox(ground, name, labelling.em, PageTextColor());
  }
  if (labelling.names == TMapNames::Listed) NumberRowsAndColumns(canvas, tiling, to_page);
}

void DrawTooLargePage(TPageCanvas& canvas, const TPatternPlan& plan, const TPageZones& zones, TPaper paper) {
  Caption(canvas, zones, plan.figure.name + kDash + plan.texts.not_true_scale, plan);
  const QString text =
      plan.values_line + "\n" + plan.texts.too_large.arg(QString::number(kMaxPatternPages), PaperName(paper));
  canvas.Text(zones.content.topLeft(), text, kSmallEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
  const TPatternFigure& figure = plan.figure;
  const QRectF area = zones.content.adjusted(0, 20, 0, 0);
  double scale = 1;
  const QTransform to_page = ScaledInto(MetalBounds(figure), area, &scale);
  DrawOutline(canvas, figure, to_page, kOutlineWidth);
}

void DrawTilePage(TPageCanvas& canvas, const TPatternPlan& plan, const TTile& tile, const TPageZones& zones,
                  const std::set<std::pair<int, int>>& printed, int page_in_plan) {
  const TTiling& tiling = *plan.tiling;
  const TBox window = PageWindow(tiling, tile, plan.page);
  const TPatternFigure turned = Rotated(plan.figure, tiling.rotation);
  const QTransform to_page = FrameToPage(window, zones.content);
  canvas.ClipTo(zones.content);
  DrawFigure(canvas, turned, to_page, tiling.labels, TFigureDetail::Full, window);
  QStringList neighbours;
  if (!tiling.single_page) {
    DrawJoins(canvas, zones.content, plan.page.overlap);
    neighbours = DrawNeighbours(canvas, plan, turned, tile, to_page, printed);
  }
  canvas.NoClip();

  const TPageTexts& texts = plan.texts;
  QString caption = plan.figure.name + kDash + texts.true_scale;
  if (tiling.single_page) {
    caption += kDash + texts.whole_pattern;
  } else {
    caption += kDash +
               texts.tile_of.arg(QString::number(tile.row), QString::number(tile.column), QString::number(tiling.rows),
                                 QString::number(tiling.columns)) +
               kDash + texts.page_of.arg(QString::number(page_in_plan), QString::number(tiling.tiles.size()));
    if (!neighbours.isEmpty()) caption += kDash + texts.next_to.arg(neighbours.join(QStringLiteral(", ")));
  }
  Caption(canvas, zones, caption, plan);
  DrawCalibrationBar(canvas, zones, texts);
}

}  // namespace

TPatternPlan PlanFigure(const TPatternFigure& figure, const QString& values_line, const QString& colours,
                        const QStringList& header, const TPageZones& zones, const TTextMeasure& measure,
                        const TPageTexts& texts) {
  TPatternPlan plan;
  plan.texts = texts;
  plan.figure = figure;
  plan.values_line = values_line;
  plan.colours = colours;
  plan.header = header;
  plan.zones = zones;
  plan.page = {zones.content.width(), zones.content.height(), kTileOverlap, texts.neighbour};
  plan.tiling = TilePattern(plan.figure, measure, plan.page, kMaxPatternPages);
  return plan;
}

TPageZones WithHeaderLines(const TPageZones& zones, int lines) {
  TPageZones grown = zones;
  const double more = lines * kHeaderLine;
  grown.header.setHeight(zones.header.height() + more);
  grown.content.setTop(zones.content.top() + more);
  return grown;
}

QString ValuesLine(const TConePattern& p, TUnits units) {
  QStringList values;
  for (const TConeField& field : kConeFields) {
    const QString value = IsAngle(field) ? Tenths(p.*field.value) + QChar(0x00B0) : LengthNumber(p.*field.value, units);
    values << QString(QChar(field.letter)) + " = " + value;
  }
  return values.join(QStringLiteral("   ")) + (units == TUnits::Inches ? " in" : " mm");
}

QStringList Packed(const QStringList& lines, double width, const TTextMeasure& measure) {
  QStringList packed;
  for (const QString& line : lines) {
    if (measure(line, kHeaderLineEm).x > width) {
      packed << WrappedText(line, width, kHeaderLineEm, measure).split(QLatin1Char('\n'));
      continue;
    }
    const QString joined = packed.isEmpty() ? QString() : packed.back() + QStringLiteral("   ") + line;
    if (!packed.isEmpty() && measure(joined, kHeaderLineEm).x <= width) {
      packed.back() = joined;
    } else {
      packed << line;
    }
  }
  return packed;
}

int PageCount(const TPatternPlan& plan) {
  if (!plan.tiling) return 1;
  if (plan.tiling->single_page) return 1;
  return 1 + static_cast<int>(plan.tiling->tiles.size());
}

void DrawPatternPage(TPageCanvas& canvas, const TPatternPlan& plan, int page, TPaper paper) {
  const TPageZones& zones = plan.zones;
  if (!plan.tiling) {
    DrawTooLargePage(canvas, plan, zones, paper);
    return;
  }
  const TTiling& tiling = *plan.tiling;
  if (!tiling.single_page && page == 0) {
    DrawMapPage(canvas, plan, zones);
    return;
  }
  const int tile = tiling.single_page ? page : page - 1;
  std::set<std::pair<int, int>> printed;
  for (const TTile& one : tiling.tiles) printed.insert({one.row, one.column});
  DrawTilePage(canvas, plan, tiling.tiles.at(static_cast<std::size_t>(tile)), zones, printed, tile + 1);
}

namespace {

// A ruler of kBarLength from `zero` towards `along` (a unit vector), its
// ticks to the side `across`. Each size of tick is one dashed stroke as wide
// as the tick is long, its dashes as wide as a tick: three strokes draw
// every tick, and the dashes fall exactly on the millimetres.
void DrawRuler(TPageCanvas& canvas, QPointF zero, QPointF along, QPointF across) {
  const QColor ink = CalibrationBarColor();
  const QPointF half_tick = along * (kTickWidth / 2);
  canvas.Line(zero - half_tick, zero + along * kBarLength + half_tick, {ink, kTickWidth});
  for (const auto& [every, length] : kTicks) {
    // Ending halfway into the gap after the last tick, so that no dash is cut short there.
    const QPointF end = zero + along * (kBarLength + kTickWidth / 2 + (every - kTickWidth) / 2);
    const QPointF middle = across * (length / 2);
    canvas.Line(zero - half_tick + middle, end + middle, {ink, length, true, {kTickWidth, every - kTickWidth}});
  }
}

}  // namespace

void DrawCalibrationBar(TPageCanvas& canvas, const TPageZones& zones, const TPageTexts& texts) {
  // The two bars meet at their zeros in the corner left of and below the
  // content: the one across in the footer, the one along in the side strip.
  const QPointF zero(zones.side.right() - kBarClearance, zones.footer.top() + kBarClearance);
  DrawRuler(canvas, zero, {1, 0}, {0, 1});
  DrawRuler(canvas, zero, {0, -1}, {-1, 0});

  const QColor text = PageTextColor();
  const double longest = kTicks.back().second;
  const double gap = 0.5;
  for (int mm = 0; mm <= kBarLength; mm += 10) {
    canvas.Text({zero.x() + mm, zero.y() + longest + gap}, QString::number(mm), kBarNumberEm,
                Qt::AlignHCenter | Qt::AlignTop, text);
    canvas.Text({zero.x() - longest - gap, zero.y() - mm}, QString::number(mm), kBarNumberEm,
                Qt::AlignRight | Qt::AlignVCenter, text);
  }
  const double after_number = canvas.TextSize(QStringLiteral("100"), kBarNumberEm).x / 2 + gap;
  canvas.Text({zero.x() + kBarLength + after_number, zero.y() + longest + gap}, QStringLiteral("mm"), kBarNumberEm,
              Qt::AlignLeft | Qt::AlignTop, text);
  canvas.Text({zero.x() - longest - gap, zero.y() - kBarLength - kBarNumberEm}, QStringLiteral("mm"), kBarNumberEm,
              Qt::AlignRight | Qt::AlignBottom, text);
  // Beside the bar across, as far as the footer reaches.
  const double note_x = zero.x() + kBarLength + 3 * after_number + 2;
  const TTextMeasure measure = [&canvas](const QString& line, double em) { return canvas.TextSize(line, em); };
  canvas.Text({note_x, zones.footer.center().y()},
              WrappedText(texts.calibration, zones.footer.right() - note_x, kSmallEm, measure), kSmallEm,
              Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace zelvanor
