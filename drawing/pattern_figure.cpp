#include "drawing/pattern_figure.h"

#include <algorithm>
#include <cmath>

#include "drawing/free_place.h"
#include "drawing/number_text.h"
#include "drawing/outline_edges.h"
#include "drawing/page_labels.h"
#include "parts/outline_arc.h"

namespace zelvanor {

namespace {

constexpr double kLabelEm = 3.5;
constexpr double kNameEm = 5;
constexpr double kLabelGap = 2.5;       // between a label and what it names
constexpr double kDimensionOffset = 7;  // g is dimensioned this far off the first edge
constexpr double kExtensionOvershoot = 2;
constexpr double kArrowLength = 2.5;
constexpr double kInkClearance = 0.6;  // mm between a label's box and any line
constexpr double kLabelClearance = 3;  // mm between two labels, so that they do not read as one

TPoint Plus(TPoint p, TPoint q) { return {p.x + q.x, p.y + q.y}; }
TPoint Times(double k, TPoint p) { return {k * p.x, k * p.y}; }

void AddArrowHead(std::vector<TFigureLine>& lines, TPoint tip, double pointing_degrees) {
  for (const double side : {-20.0, 20.0}) {
    lines.push_back({tip, Plus(tip, Polar(kArrowLength, pointing_degrees + 180 + side)), TInk::Annotation});
  }
}

}  // namespace

TPatternFigure PatternFigure(const QString& name, const TConePattern& pattern, const TConeSector& sector,
                             TUnits units) {
  const auto length = [units](long double mm) { return LengthValue(mm, units); };
  const auto point = [units](long double x, long double y) {
    return "(" + LengthNumber(x, units) + ", " + LengthNumber(y, units) + ")" + LabelUnit(units);
  };
  const double a = sector.outer;
  const double b = sector.inner;
  const double sweep = sector.sweep;
  const TPoint ce{static_cast<double>(pattern.c), static_cast<double>(pattern.e)};
  const TPoint df{static_cast<double>(pattern.d), static_cast<double>(pattern.f)};
  const double d = df.x;

  TPatternFigure figure;
  figure.name = name;
  figure.sector = {b, a, 0, sweep};
  figure.arcs.push_back({a, 0, sweep, TInk::OuterArc, {}});
  if (b > 0) figure.arcs.push_back({b, 0, sweep, TInk::InnerArc, {}});
  figure.lines.push_back({{b, 0}, {a, 0}, TInk::FirstEdge});
  figure.lines.push_back({Polar(b, sweep), Polar(a, sweep), TInk::SecondEdge});
  figure.marks = {ce, df};

  // g runs along the first axis from d to a; it is set off on the side of
  // the first edge that the sheet does not cover.
  const double y = -kDimensionOffset;
  figure.lines.push_back({{a, 0}, {a, y - kExtensionOvershoot}, TInk::Annotation});
  figure.lines.push_back({df, {d, y - kExtensionOvershoot}, TInk::Annotation, true});
  figure.lines.push_back({{d, y}, {a, y}, TInk::Annotation});
  AddArrowHead(figure.lines, {a, y}, d <= a ? 0 : 180);
  AddArrowHead(figure.lines, {d, y}, d <= a ? 180 : 0);

  // The radii stand outside the sheet, a beyond the outer arc and b in the
  // hole, so that a narrow ring leaves the middle to the name; the points'
  // labels stand on the metal beside the second edge, where the gap of a
  // nearly closed sector would crowd them against the first.
  const TPoint middle = Polar(1, sweep / 2);
  const TPoint onto_metal = Polar(1, sweep - 90);
  const auto label = [&](TPoint anchor, TPoint away, QString text, double em = kLabelEm, bool title = false) {
    figure.texts.push_back({anchor, away, std::move(text), em, title});
  };
  label(Times((a + b) / 2, middle), {}, name + "\nt = " + Tenths(pattern.t) + QChar(0x00B0), kNameEm, true);
  label(Times(a + kLabelGap, middle), middle, "a = " + length(pattern.a));
  label(Times(std::max(b - kLabelGap, 0.0), middle), Times(-1, middle), "b = " + length(pattern.b));
  // Slanted off the arcs too, so that a label does not run along the arc
  // its point lies on.
  const TPoint radial = Polar(1, sweep);
  const auto unit = [](TPoint p) { return Times(1 / std::hypot(p.x, p.y), p); };
  const TPoint ce_away = unit(Plus(onto_metal, Times(-0.6, radial)));
  const TPoint df_away = unit(Plus(onto_metal, Times(0.6, radial)));
  label(Plus(ce, Times(kLabelGap + 1, ce_away)), ce_away, "(c, e) = " + point(pattern.c, pattern.e));
  label(Plus(df, Times(kLabelGap + 1, df_away)), df_away, "(d, f) = " + point(pattern.d, pattern.f));
  label({(a + d) / 2, y - 1}, {0, -1}, "g = " + length(pattern.g));
  return figure;
}

TPatternFigure Rotated(const TPatternFigure& figure, double degrees) {
  TPatternFigure turned = figure;
  const TTurn turn = TurnOf(degrees);
  turned.sector.start += degrees;
  turned.outline = Rotated(figure.outline, degrees);
  for (TFigureArc& arc : turned.arcs) {
    arc.start += degrees;
    arc.centre = Rotate(arc.centre, turn);
  }
  for (TFigureLine& line : turned.lines) {
    line.from = Rotate(line.from, turn);
    line.to = Rotate(line.to, turn);
  }
  for (TPoint& mark : turned.marks) mark = Rotate(mark, turn);
  for (TFigureText& text : turned.texts) {
    text.anchor = Rotate(text.anchor, turn);
    text.away = Rotate(text.away, turn);
  }
  return turned;
}

TBox TextBox(const TFigureText& text, const TTextMeasure& measure) {
  const TPoint size = measure(text.text, text.em);
  const double reach = std::abs(text.away.x) * size.x / 2 + std::abs(text.away.y) * size.y / 2;
  const TPoint centre = Plus(text.anchor, Times(reach, text.away));
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

bool LabelsCrowd(const TBox& a, const TBox& b) {
  const double half = kLabelClearance / 2;
  return BoxesMeet({a.x0 - half, a.y0 - half, a.x1 + half, a.y1 + half},
                   {b.x0 - half, b.y0 - half, b.x1 + half, b.y1 + half});
}

namespace {

constexpr int kMaxInkCells = 4096;
constexpr double kSmallestInkCell = 8;  // mm

// The cells from..to (closed) that the interval lo..hi reaches, within 0..count-1.
inline std::pair<int, int> CellRange(const TFigureInk& ink, double lo, double hi, double origin, int count) {
  // Written so that a size beyond any count, or not a number, falls in the
  // first or the last cell rather than beyond an int.
  // The quotient's floor is compared through the quotient itself, and cut
  // to an int only once it is known to be in range, where that is its floor.
  const auto cell_of = [&](double v) {
    const double cell = (v - origin) / ink.cell;
    if (!(cell >= 0)) return 0;
    if (!(cell < count)) return count - 1;
    return static_cast<int>(cell);
  };
  return {cell_of(lo), cell_of(hi)};
}

// Calls `file(cell, line)` for each cell a line crosses: row by row, the
// cells between where it enters and leaves the row, and one more either way.
template <typename TFile>
void VisitLineCells(const TFigureInk& ink, TFile file) {
  for (std::size_t i = 0; i < ink.lines.size(); ++i) {
    const TInkLine& line = ink.lines[i];
    const auto [r0, r1] = CellRange(ink, line.bounds.y0, line.bounds.y1, ink.grid.y0, ink.rows);
    for (int r = r0; r <= r1; ++r) {
      const double y_lo = std::max(line.bounds.y0, ink.grid.y0 + r * ink.cell);
      const double y_hi = std::min(line.bounds.y1, ink.grid.y0 + (r + 1) * ink.cell);
      double x_lo = line.bounds.x0;
      double x_hi = line.bounds.x1;
      const double dy = line.to.y - line.from.y;
      if (dy != 0) {
        const double xa = line.from.x + (line.to.x - line.from.x) * (y_lo - line.from.y) / dy;
        const double xb = line.from.x + (line.to.x - line.from.x) * (y_hi - line.from.y) / dy;
        x_lo = std::max(x_lo, std::min(xa, xb));
        x_hi = std::min(x_hi, std::max(xa, xb));
      }
      const auto [c0, c1] =
          CellRange(ink, std::min(x_lo, x_hi) - ink.cell, std::max(x_lo, x_hi) + ink.cell, ink.grid.x0, ink.columns);
      for (int c = c0; c <= c1; ++c) {
        file(static_cast<std::size_t>(r) * static_cast<std::size_t>(ink.columns) + static_cast<std::size_t>(c), i);
      }
    }
  }
}

// Files each line under every cell it crosses, in two rounds over the same
// cells: one counts each cell's lines, the other writes them into place, so
// that the figure's ink costs two arrays rather than one per cell.
void FileLines(TFigureInk& ink) {
  if (ink.lines.empty()) return;
  ink.grid = ink.lines.front().bounds;
  for (const TInkLine& line : ink.lines) ink.grid = Union(ink.grid, line.bounds);
  ink.cell = std::max(kSmallestInkCell, std::sqrt(ink.grid.Width() * ink.grid.Height() / kMaxInkCells));
  const auto count = [&](double length) {
    const double cells = std::ceil(length / ink.cell);
    return cells >= 1 && cells <= kMaxInkCells ? static_cast<int>(cells) : 1;
  };
  ink.columns = count(ink.grid.Width());
  ink.rows = count(ink.grid.Height());
  const std::size_t cells = static_cast<std::size_t>(ink.columns) * static_cast<std::size_t>(ink.rows);
  ink.cell_start.assign(cells + 1, 0);
  VisitLineCells(ink, [&](std::size_t cell, std::size_t) { ++ink.cell_start[cell + 1]; });
  for (std::size_t cell = 0; cell < cells; ++cell) ink.cell_start[cell + 1] += ink.cell_start[cell];
  ink.cell_lines.resize(ink.cell_start[cells]);
  std::vector<std::size_t> next(ink.cell_start.begin(), ink.cell_start.end() - 1);
  VisitLineCells(ink, [&](std::size_t cell, std::size_t line) { ink.cell_lines[next[cell]++] = line; });
}

}  // namespace

TFigureInk FigureInk(const TPatternFigure& figure) {
  TFigureInk ink;
  for (TFigureArc arc : figure.arcs) {
    // An outline's arcs may turn clockwise.
    if (arc.sweep < 0) {
      arc.start += arc.sweep;
      arc.sweep = -arc.sweep;
    }
    std::vector<TPoint> reach{Polar(arc.radius, arc.start), Polar(arc.radius, arc.start + arc.sweep)};
    for (const double axis : {0.0, 90.0, 180.0, 270.0}) {
      if (AngleOnArc(axis, arc.start, arc.sweep)) reach.push_back(Polar(arc.radius, axis));
    }
    const TBox around = BoxAround(reach);
    ink.arcs.push_back({arc, Moved(around, arc.centre.x, arc.centre.y)});
  }
  for (const TFigureLine& line : figure.lines) {
    ink.lines.push_back({line.from, line.to, BoxAround({line.from, line.to})});
  }
  FileLines(ink);
  for (const TPoint& mark : figure.marks) {
    ink.marks.push_back({mark.x - kMarkReach, mark.y - kMarkReach, mark.x + kMarkReach, mark.y + kMarkReach});
  }
  return ink;
}

namespace {

bool LineMeets(const TInkLine& line, const TBox& near) {
  return BoxesMeet(near, line.bounds) && SegmentMeetsBox(line.from, line.to, near);
}

bool ArcMeets(const TInkArc& one, const TBox& near) {
  const TFigureArc& arc = one.arc;
  return BoxesMeet(near, one.bounds) &&
         ArcMeetsBox(arc.radius, arc.start, arc.sweep, Moved(near, -arc.centre.x, -arc.centre.y));
}

// Whether the stroke `hint` names meets the box.
bool HintMeets(const TFigureInk& ink, const TInkHint& hint, const TBox& near) {
  switch (hint.kind) {
    case TInkHint::TKind::Line:
      return LineMeets(ink.lines[hint.index], near);
    case TInkHint::TKind::Arc:
      return ArcMeets(ink.arcs[hint.index], near);
    case TInkHint::TKind::Mark:
      return BoxesMeet(near, ink.marks[hint.index]);
    case TInkHint::TKind::None:
      break;
  }
  return false;
}

}  // namespace

bool InkMeetsBox(const TFigureInk& ink, const TBox& box, TInkHint* hint) {
  const TBox near{box.x0 - kInkClearance, box.y0 - kInkClearance, box.x1 + kInkClearance, box.y1 + kInkClearance};
  if (hint && HintMeets(ink, *hint, near)) return true;
  const auto found = [&](TInkHint::TKind kind, std::size_t index) {
    if (hint) *hint = {kind, index};
    return true;
  };
  if (!ink.lines.empty() && BoxesMeet(near, ink.grid)) {
    const auto [c0, c1] = CellRange(ink, near.x0, near.x1, ink.grid.x0, ink.columns);
    const auto [r0, r1] = CellRange(ink, near.y0, near.y1, ink.grid.y0, ink.rows);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        const std::size_t at =
            static_cast<std::size_t>(r) * static_cast<std::size_t>(ink.columns) + static_cast<std::size_t>(c);
        for (std::size_t k = ink.cell_start[at]; k < ink.cell_start[at + 1]; ++k) {
          if (LineMeets(ink.lines[ink.cell_lines[k]], near)) return found(TInkHint::TKind::Line, ink.cell_lines[k]);
        }
      }
    }
  }
  for (std::size_t i = 0; i < ink.arcs.size(); ++i) {
    if (ArcMeets(ink.arcs[i], near)) return found(TInkHint::TKind::Arc, i);
  }
  for (std::size_t i = 0; i < ink.marks.size(); ++i) {
    if (BoxesMeet(near, ink.marks[i])) return found(TInkHint::TKind::Mark, i);
  }
  return false;
}

std::vector<TBox> LabelBoxes(const TPatternFigure& figure, const TTextMeasure& measure) {
  const TFigureInk ink = FigureInk(figure);
  std::vector<TBox> boxes;
  TInkHint hint;
  for (const TFigureText& text : figure.texts) {
    const TBox wanted = TextBox(text, measure);
    const auto free = [&](const TBox& place) {
      return !InkMeetsBox(ink, place, &hint) &&
             std::none_of(boxes.begin(), boxes.end(), [&](const TBox& other) { return LabelsCrowd(place, other); });
    };
    boxes.push_back(NearestFreeBox(wanted, free).value_or(wanted));
  }
  for (const TPoint& mark : figure.marks) {
    boxes.push_back({mark.x - kMarkReach, mark.y - kMarkReach, mark.x + kMarkReach, mark.y + kMarkReach});
  }
  return boxes;
}

TBox MetalBounds(const TPatternFigure& figure) {
  return figure.outline.empty() ? SectorBounds(figure.sector) : OutlineBounds(figure.outline);
}

double MetalArea(const TPatternFigure& figure) {
  return figure.outline.empty() ? SectorArea(figure.sector) : OutlineArea(figure.outline);
}

TBox FigureBounds(const TPatternFigure& figure, const std::vector<TBox>& label_boxes) {
  TBox bounds = MetalBounds(figure);
  for (const TFigureLine& line : figure.lines) bounds = Union(bounds, BoxAround({line.from, line.to}));
  for (const TBox& box : label_boxes) bounds = Union(bounds, box);
  return bounds;
}

bool FigureMeetsBox(const TPatternFigure& figure, const std::vector<TBox>& label_boxes, const TBox& box) {
  if (figure.outline.empty() ? SectorMeetsBox(figure.sector, box) : OutlineMeetsBox(figure.outline, box)) return true;
  for (const TFigureLine& line : figure.lines) {
    if (SegmentMeetsBox(line.from, line.to, box)) return true;
  }
  for (const TBox& label : label_boxes) {
    if (BoxesMeet(label, box)) return true;
  }
  return false;
}

}  // namespace zelvanor
