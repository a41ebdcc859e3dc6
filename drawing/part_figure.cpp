#include "drawing/part_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/outline_edges.h"
#include "drawing/page_labels.h"

namespace zelvanor {

namespace {

constexpr double kNameEm = 5;
constexpr double kLabelEm = 3.5;
constexpr double kPartLabelEm = 3;
constexpr double kSeamEm = 3.5;
constexpr double kSizeGap = 2.5;           // between a cylinder's side and the label of its size
constexpr qsizetype kPartLabelWidth = 40;  // characters of a line of the design's label
constexpr double kPartLabelDrop = 6;       // from the part's label point down to its design label
// Corners along an axis are those of the part's own frame, which the
// outline's arithmetic leaves within rounding of it.
constexpr double kOnAxis = 1e-6;

bool Near(double a, double b) { return std::abs(a - b) <= kOnAxis * std::max(1.0, std::abs(b)); }

// A pie cut's pieces: along a generator they are its straight edges,
// otherwise pieces of the curve at the nearer end.
TInk PieCutInk(const TFlatPart& part, const TOutlineEdge& edge) {
  if (part.shape == TPartShape::Cylinder) {
    if (Near(edge.from.x, edge.to.x)) return Near(edge.from.x, 0) ? TInk::FirstEdge : TInk::SecondEdge;
    const TBox box = OutlineBounds(part.cut);
    return edge.from.y + edge.to.y < box.y0 + box.y1 ? TInk::InnerArc : TInk::OuterArc;
  }
  const double cross = edge.from.x * edge.to.y - edge.from.y * edge.to.x;
  const double length = std::hypot(edge.to.x - edge.from.x, edge.to.y - edge.from.y);
  const double reach = std::max(std::hypot(edge.from.x, edge.from.y), std::hypot(edge.to.x, edge.to.y));
  if (std::abs(cross) <= kOnAxis * std::max(1.0, length * reach)) {
    return Near(edge.from.y, 0) && Near(edge.to.y, 0) ? TInk::FirstEdge : TInk::SecondEdge;
  }
  const double middle = std::hypot((edge.from.x + edge.to.x) / 2, (edge.from.y + edge.to.y) / 2);
  return middle > (part.inner + part.outer) / 2 ? TInk::OuterArc : TInk::InnerArc;
}

// Which part of the outline an edge is, so that its piece on a tiled page
// says so by its colour.
TInk InkOf(const TFlatPart& part, const TOutlineEdge& edge) {
  if (part.pie_cut) return PieCutInk(part, edge);
  if (part.shape == TPartShape::Cone) {
    if (edge.arc)
      return std::abs(edge.radius - part.outer) < std::abs(edge.radius - part.inner) ? TInk::OuterArc : TInk::InnerArc;
    // The first edge runs along +x; at a sweep of 180° the second lies on the same line, along -x.
    const bool first = Near(edge.from.y, 0) && Near(edge.to.y, 0) && edge.from.x > 0 && edge.to.x > 0;
    return first ? TInk::FirstEdge : TInk::SecondEdge;
  }
  if (Near(edge.from.x, 0) && Near(edge.to.x, 0)) return TInk::FirstEdge;
  if (Near(edge.from.y, 0) && Near(edge.to.y, 0)) return TInk::InnerArc;
  if (Near(edge.from.y, part.length) && Near(edge.to.y, part.length)) return TInk::OuterArc;
  return TInk::SecondEdge;
}

// The cut outline replaces the sector's own arcs and edges: with a seam
// strip the sheet reaches beyond the second edge.
void SetOutline(TPatternFigure& figure, const TFlatPart& part) {
  std::erase_if(figure.lines,
                [](const TFigureLine& line) { return line.ink != TInk::Annotation && line.ink != TInk::Etch; });
  figure.arcs.clear();
  figure.outline = part.cut;
  for (const TOutlineEdge& edge : OutlineEdges(part.cut)) {
    const TInk ink = InkOf(part, edge);
    if (edge.arc) {
      figure.arcs.push_back({edge.radius, edge.start, edge.sweep, ink, edge.centre});
    } else {
      figure.lines.push_back({edge.from, edge.to, ink});
    }
  }
}

TPatternFigure CylinderFigure(const TFlatPart& part, const QString& name, TUnits units, const TPageTexts& texts) {
  TPatternFigure figure;
  figure.name = name;
  // Beside the outline's box: a pie cut's ends reach past the rectangle.
  const TBox box = OutlineBounds(part.cut);
  const double w = part.circumference;
  figure.texts.push_back({part.label, {}, name, kNameEm, true});
  figure.texts.push_back(
      {{w / 2, box.y0 - kSizeGap}, {0, -1}, texts.circumference.arg(LengthValue(part.circumference, units)), kLabelEm});
  figure.texts.push_back({{box.x0 - kSizeGap, (box.y0 + box.y1) / 2},
                          {-1, 0},
                          texts.length_along.arg(LengthValue(part.length, units)),
                          kLabelEm});
  return figure;
}

}  // namespace

TConePattern PartPattern(const TFlatPart& part) {
  constexpr long double kDegree = std::numbers::pi_v<long double> / 180;
  const long double t = part.sweep * kDegree;
  TConePattern p;
  p.t = part.sweep;
  p.a = part.outer;
  p.b = part.inner;
  p.c = p.a * std::cos(t);
  p.e = p.a * std::sin(t);
  p.d = p.b * std::cos(t);
  p.f = p.b * std::sin(t);
  p.g = p.a - p.d;
  return p;
}

TPatternFigure PartFigure(const TFlatPart& part, const TConePattern* shown, const TPartLabelling& labelling,
                          const TPageTexts& texts) {
  const QString name = texts.part_name(part);
  TPatternFigure figure;
  if (part.shape == TPartShape::Cylinder) {
    figure = CylinderFigure(part, name, labelling.units, texts);
  } else if (!part.pie_cut) {
    figure = PatternFigure(name, shown ? *shown : PartPattern(part), TConeSector{part.outer, part.inner, part.sweep},
                           labelling.units);
  } else {
    figure.name = name;
    figure.texts.push_back({part.label, {}, name, kNameEm, true});
  }
  SetOutline(figure, part);
  for (const TEtchLine& etch : part.etch) {
    figure.lines.push_back({etch.from, etch.to, TInk::Etch, etch.kind == TEtchKind::SeamLine});
  }
  figure.texts.push_back({part.seam_label, {}, texts.seam, kSeamEm});
  figure.texts.push_back({{part.label.x, part.label.y - kPartLabelDrop},
                          {0, -1},
                          labelling.design + "\n" +
                              BrokenAtCommas(KeyDimensions(part, labelling.units, shown, texts), kPartLabelWidth) +
                              "\n" + BrokenAtCommas(labelling.inputs, kPartLabelWidth),
                          kPartLabelEm});
  return figure;
}

QString OutlineColours(const TFlatPart& part, const TPageTexts& texts) {
  if (part.shape == TPartShape::Cone && part.pie_cut) return texts.colours_pie_cone;
  if (part.shape == TPartShape::Cone) return texts.colours_cone;
  return texts.colours_cylinder;
}

}  // namespace zelvanor
