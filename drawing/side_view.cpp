#include "drawing/side_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "drawing/ink_colors.h"
#include "drawing/page_labels.h"
#include "parts/geometry_types.h"
#include "parts/section_names.h"

namespace zelvanor {

namespace {

constexpr double kArrow = 2;                 // mm along the line
constexpr double kArrowSpread = 0.35;        // half width of a head per mm of its length
constexpr double kArrowTail = kArrow + 1.5;  // dimension line beyond an outside arrow
constexpr double kDimRow = 9;                // mm between tiers of lengths
constexpr double kTextLift = 0.6;            // from a dimension line up to its text
constexpr double kOvershoot = 1.5;           // extension lines beyond the dimension line
constexpr double kExtensionGap = 1;          // between the outline and its extension lines
constexpr double kLeaderGap = 1;             // between a dimension's end and a text beside it
constexpr double kRow = 5;                   // mm between the rows above the outline
constexpr double kFirstRow = 3;              // from the outline up to the first row's text
constexpr int kRowsAbove = 5;
constexpr double kDiameterTextGap = 0.8;  // beside the diameter's line
constexpr double kNameLift = 0.8;         // below the axis
constexpr int kMaxTiers = 8;
constexpr int kMaxLeaders = 8;          // places tried along a leader, each past one more line
constexpr int kSearchBudget = 200000;   // places tried for the texts above the outline
constexpr double kLineClearance = 0.3;  // mm between a text and any line
constexpr double kTextClearance = 1;    // mm between two texts
constexpr double kPendingReach = 1e4;   // mm: far enough to stand for a whole extension line
// Between two diameters' lines, so that neither reads as the other's with
// its arrowheads: the width of two heads and a clearance.
constexpr double kDiametersApart = 2 * kArrowSpread * kArrow + kLineClearance;

const QColor kLineColor(0, 0, 0);

// One place a dimension may take: its lines, its text, and the stretch of
// its row or tier that it claims.
struct TPlacement {
  std::vector<QLineF> lines;
  std::vector<QLineF> heads;  // the arrowheads' strokes, in pairs
  TViewText text;
  int stack = 0;  // 0 above the outline, 1 below
  int tier = 0;
  double span_lo = 0;
  double span_hi = 0;
  bool diameter = false;  // its first line runs across the axis
};

struct TSpan {
  int stack = 0;
  int tier = 0;
  double lo = 0;
  double hi = 0;
};

bool LineMeetsRect(const QLineF& line, const QRectF& rect) {
  return SegmentMeetsBox({line.x1(), line.y1()}, {line.x2(), line.y2()},
                         {rect.left(), rect.top(), rect.right(), rect.bottom()});
}

QRectF Grown(const QRectF& rect, double by) { return rect.adjusted(-by, -by, by, by); }

void AddArrow(TPlacement& p, QPointF tip, QPointF towards_tip) {
  const QPointF side(-towards_tip.y(), towards_tip.x());
  const QPointF back = tip - kArrow * towards_tip;
  p.heads.push_back({tip, back + kArrowSpread * kArrow * side});
  p.heads.push_back({tip, back - kArrowSpread * kArrow * side});
}

// The view as it grows, and the tests that keep each text clear.
class TLayout {
 public:
  TLayout(TSideView& view, double min_x, double max_x) : view_(view), min_x_(min_x), max_x_(max_x) {}

  void Draw(const QLineF& line, const TStroke& stroke) { view_.lines.push_back({line, stroke}); }

  bool TextFree(const QRectF& box, const std::vector<QLineF>& pending = {}) const {
    const QRectF near_lines = Grown(box, kLineClearance);
    const auto meets = [&](const QLineF& line) { return LineMeetsRect(line, near_lines); };
    if (std::any_of(pending.begin(), pending.end(), meets)) return false;
    if (std::any_of(view_.lines.begin(), view_.lines.end(), [&](const TViewLine& l) { return meets(l.line); })) {
      return false;
    }
    const QRectF near_texts = Grown(box, kTextClearance);
    return std::none_of(view_.texts.begin(), view_.texts.end(),
                        [&](const TViewText& t) { return near_texts.intersects(t.box); });
  }

  bool Fits(const TPlacement& p, const std::vector<QLineF>& pending = {}) {
    ++tries_;
    const QRectF& box = p.text.box;
    if (box.left() < min_x_ || box.right() > max_x_) return false;
    if (!SpanFree(p) || !TextFree(box, pending)) return false;
    if (p.diameter && !DiameterApart(p.lines.front())) return false;
    const auto line_clear = [&](const QLineF& line) {
      if (LineMeetsRect(line, Grown(box, kLineClearance))) return false;
      return std::none_of(view_.texts.begin(), view_.texts.end(),
                          [&](const TViewText& t) { return LineMeetsRect(line, Grown(t.box, kLineClearance)); });
    };
    return std::all_of(p.lines.begin(), p.lines.end(), line_clear) &&
           std::all_of(p.heads.begin(), p.heads.end(), line_clear);
  }

  // No other dimension claims the same stretch of its tier.
  bool SpanFree(const TPlacement& p) const {
    return std::none_of(spans_.begin(), spans_.end(), [&](const TSpan& s) {
      return s.stack == p.stack && s.tier == p.tier && std::min(s.hi, p.span_hi) - std::max(s.lo, p.span_lo) > 1e-9;
    });
  }

  // No other diameter's line runs along this one.
  bool DiameterApart(const QLineF& line) const {
    return std::none_of(diameters_.begin(), diameters_.end(), [&](const QLineF& other) {
      const bool beside = std::abs(other.x1() - line.x1()) < kDiametersApart;
      const double lo = std::max(std::min(line.y1(), line.y2()), std::min(other.y1(), other.y2()));
      const double hi = std::min(std::max(line.y1(), line.y2()), std::max(other.y1(), other.y2()));
      return beside && hi > lo;
    });
  }

  void Keep(const TViewText& text) { view_.texts.push_back(text); }

  void Keep(const TPlacement& p) {
    const TStroke stroke{InkColor(TInk::Annotation), kAnnotationWidth};
    for (const QLineF& line : p.lines) view_.lines.push_back({line, stroke});
    for (const QLineF& line : p.heads) view_.lines.push_back({line, stroke, true});
    view_.texts.push_back(p.text);
    spans_.push_back({p.stack, p.tier, p.span_lo, p.span_hi});
    if (p.diameter) diameters_.push_back(p.lines.front());
  }

  struct TMark {
    std::size_t lines, texts, spans, diameters;
  };
  TMark Mark() const { return {view_.lines.size(), view_.texts.size(), spans_.size(), diameters_.size()}; }
  void Undo(const TMark& mark) {
    view_.lines.resize(mark.lines);
    view_.texts.resize(mark.texts);
    spans_.resize(mark.spans);
    diameters_.resize(mark.diameters);
  }

  void Crowded() { view_.crowded = true; }
  bool OverBudget() const { return tries_ > kSearchBudget; }

  // Where the vertical lines drawn so far stand: a text beside a dimension
  // may have to reach past them.
  std::vector<double> VerticalLines() const {
    std::vector<double> xs;
    for (const TViewLine& l : view_.lines) {
      if (l.line.x1() == l.line.x2()) xs.push_back(l.line.x1());
    }
    return xs;
  }

 private:
  TSideView& view_;
  double min_x_;
  double max_x_;
  std::vector<TSpan> spans_;
  std::vector<QLineF> diameters_;  // the lines of the diameters kept
  int tries_ = 0;
};

struct THorizontal {
  double x0 = 0;
  double x1 = 0;
  TViewText text;  // measured, not yet placed
};

// A horizontal dimension on the line at y with extension lines from
// `from_y`, its text between the ends or beside them at `left`.
TPlacement Horizontal(const THorizontal& d, double y, double from_y, bool arrows_out, double left) {
  const double lo = std::min(d.x0, d.x1);
  const double hi = std::max(d.x0, d.x1);
  const QSizeF size = d.text.box.size();
  TPlacement p;
  p.text = {QRectF(QPointF(left, y - kTextLift - size.height()), size), d.text.text};
  const double away = y > from_y ? kOvershoot : -kOvershoot;
  p.lines.push_back({{lo, from_y}, {lo, y + away}});
  p.lines.push_back({{hi, from_y}, {hi, y + away}});
  // The dimension line reaches under a text beside it, as its leader.
  const double line_lo = std::min(arrows_out ? lo - kArrowTail : lo, p.text.box.left());
  const double line_hi = std::max(arrows_out ? hi + kArrowTail : hi, p.text.box.right());
  p.lines.push_back({{line_lo, y}, {line_hi, y}});
  AddArrow(p, {hi, y}, {arrows_out ? -1.0 : 1.0, 0});
  AddArrow(p, {lo, y}, {arrows_out ? 1.0 : -1.0, 0});
  p.span_lo = line_lo;
  p.span_hi = line_hi;
  return p;
}

// Where the text of a horizontal dimension may stand, as its left edge:
// between the ends when it fits with the arrows, else beside the right end
// or the left one, each time a little further along the leader so as to
// get past one more of the vertical lines at `xs`.
std::vector<double> TextLefts(const THorizontal& d, bool arrows_out, std::vector<double> xs) {
  const double lo = std::min(d.x0, d.x1);
  const double hi = std::max(d.x0, d.x1);
  const double width = d.text.box.width();
  const double beside = (arrows_out ? kArrow : 0) + kLeaderGap;
  std::vector<double> lefts;
  if (!arrows_out && hi - lo >= width + 2 * kArrow + 2) lefts.push_back((lo + hi - width) / 2);
  std::sort(xs.begin(), xs.end());
  const double past = kLineClearance + 0.2;
  std::vector<double> right{hi + beside};
  for (const double x : xs) {
    const bool under_text = x > right.back() - past && x < right.back() + width + past;
    if (under_text && right.size() < kMaxLeaders) right.push_back(x + past);
  }
  std::vector<double> left{lo - beside - width};
  for (auto x = xs.rbegin(); x != xs.rend(); ++x) {
    const bool under_text = *x > left.back() - past && *x < left.back() + width + past;
    if (under_text && left.size() < kMaxLeaders) left.push_back(*x - past - width);
  }
  // Alternating sides, the nearest places first.
  for (std::size_t i = 0; i < std::max(right.size(), left.size()); ++i) {
    if (i < right.size()) lefts.push_back(right[i]);
    if (i < left.size()) lefts.push_back(left[i]);
  }
  return lefts;
}

// Stacks the lengths in order on tiers from `first_y` downwards, each on
// the nearest tier where it finds room. The extension lines of those still
// to come reach every tier, so a text keeps clear of them too.
void StackLengths(TLayout& layout, const std::vector<THorizontal>& dimensions, double from_y, double first_y) {
  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    const THorizontal& d = dimensions[i];
    std::vector<QLineF> pending;
    std::vector<double> xs = layout.VerticalLines();
    for (std::size_t j = i + 1; j < dimensions.size(); ++j) {
      for (const double x : {dimensions[j].x0, dimensions[j].x1}) {
        pending.push_back({{x, from_y}, {x, from_y + kPendingReach}});
        xs.push_back(x);
      }
    }
    const bool arrows_out = std::abs(d.x1 - d.x0) < 2 * kArrow + 1;
    const std::vector<double> lefts = TextLefts(d, arrows_out, xs);
    std::optional<TPlacement> chosen;
    for (int tier = 0; tier < kMaxTiers && !chosen; ++tier) {
      for (const double left : lefts) {
        TPlacement p = Horizontal(d, first_y + tier * kDimRow, from_y, arrows_out, left);
        p.stack = 1;
        p.tier = tier;
        if (layout.Fits(p, pending)) {
          chosen = p;
          break;
        }
      }
    }
    // Crowded out: at least on a tier of its own, where no arrows meet.
    for (int tier = 0; !chosen; ++tier) {
      layout.Crowded();
      TPlacement p = Horizontal(d, first_y + tier * kDimRow, from_y, arrows_out, lefts.front());
      p.stack = 1;
      p.tier = tier;
      if (layout.SpanFree(p)) chosen = p;
    }
    layout.Keep(*chosen);
  }
}

// A diameter across a cylinder whose walls are at -radius and radius,
// measured at x, its text beside the line's upper end on row `row`. Arrows
// that would cross inside a thin pipe point at it from outside.
TPlacement Vertical(double x, double radius, double top, int row, const TViewText& text, bool right) {
  const bool arrows_out = 2 * radius < 2 * kArrow + 1;
  const double text_y = top - kFirstRow - row * kRow;
  const QSizeF size = text.box.size();
  TPlacement p;
  const double left = right ? x + kDiameterTextGap : x - kDiameterTextGap - size.width();
  p.text = {QRectF(QPointF(left, text_y - size.height()), size), text.text};
  p.lines.push_back({{x, text_y}, {x, arrows_out ? radius + kArrowTail : radius}});
  AddArrow(p, {x, -radius}, {0, arrows_out ? 1.0 : -1.0});
  AddArrow(p, {x, radius}, {0, arrows_out ? -1.0 : 1.0});
  p.tier = row;
  p.span_lo = p.text.box.left();
  p.span_hi = p.text.box.right();
  p.diameter = true;
  return p;
}

struct TDiameter {
  double x0 = 0;
  double x1 = 0;
  double radius = 0;
  TViewText text;
};

// The places a diameter may take: its line near the middle of the
// cylinder, its text low and to the right first.
std::vector<TPlacement> DiameterPlaces(const TDiameter& d, double top) {
  const double lo = std::min(d.x0, d.x1);
  const double width = std::abs(d.x1 - d.x0);
  std::vector<TPlacement> places;
  for (int row = 0; row < kRowsAbove; ++row) {
    for (const double share : {0.5, 0.7, 0.3}) {
      for (const bool right : {true, false})
        places.push_back(Vertical(lo + share * width, d.radius, top, row, d.text, right));
    }
  }
  return places;
}

// Lr on one of the rows above the outline, its line just under the row's
// texts and its extension lines up from the outline.
std::vector<TPlacement> LrPlaces(TLayout& layout, const THorizontal& lr, double top) {
  const bool arrows_out = std::abs(lr.x1 - lr.x0) < 2 * kArrow + 1;
  const std::vector<double> lefts = TextLefts(lr, arrows_out, layout.VerticalLines());
  std::vector<TPlacement> places;
  for (int row = 0; row < kRowsAbove; ++row) {
    for (const double left : lefts) {
      TPlacement p = Horizontal(lr, top - kFirstRow - row * kRow + kTextLift, top - kExtensionGap, arrows_out, left);
      p.tier = row;
      places.push_back(p);
    }
  }
  return places;
}

// The diameters' lines and Lr's extension lines cross the rows of each
// other's texts, so a place that suits one may leave none for another: the
// first places that suit all of them together are searched for, one after
// the other, the diameters first.
bool PlaceAbove(TLayout& layout, const std::vector<std::vector<TPlacement>>& diameters, const THorizontal& lr,
                double top, std::size_t next) {
  const std::vector<TPlacement> places = next < diameters.size() ? diameters[next] : LrPlaces(layout, lr, top);
  for (const TPlacement& p : places) {
    if (layout.OverBudget()) return false;
    if (!layout.Fits(p)) continue;
    const TLayout::TMark mark = layout.Mark();
    layout.Keep(p);
    if (next == diameters.size() || PlaceAbove(layout, diameters, lr, top, next + 1)) return true;
    layout.Undo(mark);
  }
  return false;
}

TViewText Measured(const QString& text, const TTextMeasure& measure) {
  const TPoint size = measure(text, kDimensionEm);
  return {QRectF(0, 0, size.x, size.y), text};
}

}  // namespace

TSideView LayOutSideView(const TDesignState& state, double n, double min_x, double max_x, const TTextMeasure& measure,
                         TUnits units, const TPageTexts& texts) {
  const TDesignInputs& in = state.inputs;
  const TDesignResults& r = state.results;
  TSideView view;
  TLayout layout(view, min_x, max_x);

  // Section ends along the axis; a negative belly length runs back.
  const std::array<long double, 5> shown{r.L1, r.L2, r.L3, r.L4, r.L5};
  std::array<double, 6> ends{};
  for (std::size_t i = 0; i < shown.size(); ++i) ends[i + 1] = ends[i] + static_cast<double>(shown[i]);
  const double lr = static_cast<double>(r.Lr);
  const double x_min = std::min(*std::min_element(ends.begin(), ends.end()), 0.0);
  const double x_max = std::max(*std::max_element(ends.begin(), ends.end()), lr);
  const auto X = [&](double mm) { return (mm - x_min) / n; };
  const double d1 = static_cast<double>(in.d1);
  const double d3 = static_cast<double>(r.D3);
  const double d5 = static_cast<double>(r.D5);
  const std::array<double, 6> radii{d1 / 2 / n, d1 / 2 / n, d3 / 2 / n, d3 / 2 / n, d5 / 2 / n, d5 / 2 / n};
  const double top = -std::max({d1, d3, d5}) / 2 / n;
  const double bottom = -top;

  // The outline: header, diffuser, belly, konfuzor, tailpipe.
  const TStroke outline{kLineColor, kOutlineWidth};
  const TStroke thin{kLineColor, kAnnotationWidth};
  for (const double side : {-1.0, 1.0}) {
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
      layout.Draw({{X(ends[i]), side * radii[i]}, {X(ends[i + 1]), side * radii[i + 1]}}, outline);
    }
  }
  layout.Draw({{X(ends[0]), -radii[0]}, {X(ends[0]), radii[0]}}, outline);
  layout.Draw({{X(ends[5]), -radii[5]}, {X(ends[5]), radii[5]}}, outline);
  for (std::size_t i = 1; i + 1 < ends.size(); ++i) {
    layout.Draw({{X(ends[i]), -radii[i]}, {X(ends[i]), radii[i]}}, thin);
  }
  layout.Draw({{X(x_min) - 3, 0}, {X(x_max) + 3, 0}}, {kLineColor, kAnnotationWidth, true});

  // Section names inside their sections, below the axis, where they fit
  // clear of every line.
  for (std::size_t i = 0; i < kSectionNames.size(); ++i) {
    TViewText name = Measured(texts.section_texts[i], measure);
    const double middle = (X(ends[i]) + X(ends[i + 1])) / 2;
    name.box.moveTopLeft({middle - name.box.width() / 2, kNameLift});
    const bool within = name.box.width() < std::abs(X(ends[i + 1]) - X(ends[i])) - 2 &&
                        name.box.bottom() < std::min(radii[i], radii[i + 1]) - 1;
    if (within && layout.TextFree(name.box)) layout.Keep(name);
  }

  // Above the outline the diameters and Lr.
  std::vector<std::vector<TPlacement>> diameters;
  for (const auto& [section, text] :
       {std::pair{std::size_t{0}, "D1 = " + LengthValue(in.d1, units)},
        std::pair{std::size_t{2}, "D3 = " + LengthValue(r.D3, units)},
        std::pair{std::size_t{4}, "D5 = " + LengthValue(r.D5, units)}}) {
    diameters.push_back(
        DiameterPlaces({X(ends[section]), X(ends[section + 1]), radii[section], Measured(text, measure)}, top));
  }
  const THorizontal lr_dimension{
      X(0), X(lr),
      Measured(texts.lr_dimension.arg(LengthValue(r.Lr, units)), measure)};
  if (!PlaceAbove(layout, diameters, lr_dimension, top, 0)) {
    layout.Crowded();
    for (const std::vector<TPlacement>& places : diameters) layout.Keep(places.front());
    layout.Keep(LrPlaces(layout, lr_dimension, top).front());
  }

  // Below it the sections' lengths, then the whole length.
  std::vector<THorizontal> lengths;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    lengths.push_back({X(ends[i]), X(ends[i + 1]),
                       Measured(QStringLiteral("L%1 = ").arg(i + 1) + LengthValue(shown[i], units), measure)});
  }
  lengths.push_back({X(ends[0]), X(ends[5]), Measured("L = " + LengthValue(r.L, units), measure)});
  StackLengths(layout, lengths, bottom + kExtensionGap, bottom + kDimRow);

  QRectF bounds;
  for (const TViewLine& line : view.lines) {
    bounds |= QRectF(line.line.p1(), line.line.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
  }
  for (const TViewText& text : view.texts) bounds |= text.box;
  view.bounds = bounds;
  return view;
}

void DrawSideView(TPageCanvas& canvas, const TSideView& view, QPointF origin) {
  for (const TViewLine& line : view.lines) canvas.Line(line.line.p1() + origin, line.line.p2() + origin, line.stroke);
  for (const TViewText& text : view.texts) {
    canvas.Text(text.box.topLeft() + origin, text.text, kDimensionEm, Qt::AlignLeft | Qt::AlignTop,
                InkColor(TInk::Annotation));
  }
}

}  // namespace zelvanor
