#include "parts/pie_cut_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kDegree = kPi / 180;
constexpr double kMatchMark = 5;  // mm along the generator into the sheet
constexpr double kCrossArm = 2;
constexpr double kSeamLabelInset = 8;
// A mark this near the seam (radians) would sit on its edge.
constexpr double kNearSeam = 1 * kDegree;

TPoint Plus(TPoint p, TPoint q) { return {p.x + q.x, p.y + q.y}; }
TPoint Times(double k, TPoint p) { return {k * p.x, k * p.y}; }

bool Widening(const TSectionShape& shape) { return shape.to_radius > shape.from_radius; }

// The seam edge as the other parts have it: a cone's second straight edge
// (at the sector's sweep), a cylinder's edge at x = circumference. Azimuth 0
// and a full turn are both the seam; the development puts the one or the
// other there.
double SeamEdgeAzimuth(const TSectionShape& shape) { return !IsCylinder(shape) && Widening(shape) ? 0 : kTurn; }

double Sweep(const TSectionShape& shape) { return 360 * std::sin(HalfAngle(shape) * kDegree); }

// Out of the sheet, square to the seam edge.
TPoint SeamOutward(const TSectionShape& shape, double seam) {
  return IsCylinder(shape) ? TPoint{seam, 0} : Polar(seam, Sweep(shape) + 90);
}

TPoint EdgePoint(const TPieSegment& segment, double azimuth, bool end) {
  return FlatPoint(segment.shape, azimuth, end ? EndAxial(segment, azimuth) : StartAxial(segment, azimuth));
}

// The unit vector from an edge into the metal along the generator, and the
// metal's length there.
TPoint IntoMetal(const TPieSegment& segment, double azimuth, bool end, double& length) {
  const TPoint from = EdgePoint(segment, azimuth, end);
  const TPoint to = EdgePoint(segment, azimuth, !end);
  length = std::hypot(to.x - from.x, to.y - from.y);
  return Times(1 / length, {to.x - from.x, to.y - from.y});
}

void AddTick(TFlatPart& part, const TPieSegment& segment, double azimuth, bool end) {
  double length = 0;
  const TPoint in = IntoMetal(segment, azimuth, end, length);
  const TPoint at = EdgePoint(segment, azimuth, end);
  part.etch.push_back({at, Plus(at, Times(std::min(kMatchMark, length / 4), in)), TEtchKind::MatchMark});
}

void AddCentreMark(TFlatPart& part, const TPieSegment& segment, bool end) {
  double length = 0;
  const TPoint in = IntoMetal(segment, kPi, end, length);
  const double arm = std::min(kCrossArm, length / 8);
  const TPoint along{-in.y, in.x};
  const TPoint middle = Plus(EdgePoint(segment, kPi, end), Times(arm, in));
  part.etch.push_back({Plus(middle, Times(-arm, in)), Plus(middle, Times(arm, in)), TEtchKind::CentreMark});
  part.etch.push_back({Plus(middle, Times(-arm, along)), Plus(middle, Times(arm, along)), TEtchKind::CentreMark});
}

// Where a joint's marks stand around the segment before it: the quarter
// points and both ends of the cut's long axis, the inside and the outside
// of the bend.
std::vector<double> JointMarks(const TPieSegment& before) {
  const double inside = EndBendAzimuth(before);
  std::vector<double> marks{kPi / 2, kPi, 3 * kPi / 2, inside, std::fmod(inside + kPi, kTurn)};
  std::erase_if(marks, [](double a) { return a < kNearSeam || a > kTurn - kNearSeam; });
  return marks;
}

void AddMarks(TFlatPart& part, const TPieSegment& segment, const TPieSegment* before, const TPieSegment* after,
              const TWorkshopOptions& options) {
  const std::vector<double> quarters{kPi / 2, kPi, 3 * kPi / 2};
  // The port-side end: the quarter points of a square end, or the marks of
  // the joint as the part before has them, carried across.
  if (before) {
    for (const double a : JointMarks(*before)) {
      const double here = CarriedAzimuth(*before, segment, a);
      if (here > kNearSeam && here < kTurn - kNearSeam) AddTick(part, segment, here, false);
    }
  } else {
    for (const double a : quarters) AddTick(part, segment, a, false);
  }
  for (const double a : after ? JointMarks(segment) : quarters) AddTick(part, segment, a, true);
  AddCentreMark(part, segment, false);
  AddCentreMark(part, segment, true);

  const double spacing = options.rolling_lines;
  if (!(std::isfinite(spacing) && (spacing == 0 || spacing >= 0.1))) {
    throw EDrawingError("the rolling lines must be 0 (none) or at least 0.1 degrees apart");
  }
  if (!IsCylinder(segment.shape) && spacing > 0) {
    for (int k = 1; k * spacing < 360 - 1e-9; ++k) {
      const double a = k * spacing * kDegree;
      part.etch.push_back({EdgePoint(segment, a, false), EdgePoint(segment, a, true), TEtchKind::RollingLine});
    }
  }
  const double seam_edge = SeamEdgeAzimuth(segment.shape);
  if (options.seam > 0) {
    part.etch.push_back(
        {EdgePoint(segment, seam_edge, false), EdgePoint(segment, seam_edge, true), TEtchKind::SeamLine});
  }
  const double middle_radius = (segment.shape.from_radius + segment.shape.to_radius) / 2;
  const double inset = std::min(kSeamLabelInset / middle_radius, kPi / 4);
  const double label_at = seam_edge == 0 ? inset : kTurn - inset;
  const auto middle = [&](double a) {
    return FlatPoint(segment.shape, a, (StartAxial(segment, a) + EndAxial(segment, a)) / 2);
  };
  part.seam_label = middle(label_at);
  part.label = middle(kPi);
}

// The outline and, beyond the seam edge, the strip.
TOutline Cut(const TPieSegment& segment, double seam) {
  std::vector<TPoint> start = StartEdgePoints(segment);
  std::vector<TPoint> end = EndEdgePoints(segment);
  std::vector<TPoint> points = start;
  const TPoint out = SeamOutward(segment.shape, seam);
  const bool strip_at_end = SeamEdgeAzimuth(segment.shape) == kTurn;
  if (seam > 0 && strip_at_end) {
    points.push_back(Plus(start.back(), out));
    points.push_back(Plus(end.back(), out));
  }
  points.insert(points.end(), end.rbegin(), end.rend());
  if (seam > 0 && !strip_at_end) {
    points.push_back(Plus(end.front(), out));
    points.push_back(Plus(start.front(), out));
  }
  TOutline outline;
  for (const TPoint& p : points) outline.push_back({p, 0});
  if (OutlineArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

double InsideDiameter(const TSectionShape& shape, double axial, double thickness) {
  const double mid = 2 * (shape.from_radius + (shape.to_radius - shape.from_radius) * axial / shape.length);
  return mid - thickness / std::cos(HalfAngle(shape) * kDegree);
}

}  // namespace

TFlatPart PieCutPart(const TPieSegment& segment, const TPieSegment* before, const TPieSegment* after,
                     const TWorkshopOptions& options) {
  const TSectionShape& shape = segment.shape;
  TFlatPart part;
  part.section = shape.section;
  part.segment = segment.segment;
  part.segments = segment.segments;
  part.shape = IsCylinder(shape) ? TPartShape::Cylinder : TPartShape::Cone;
  part.pie_cut = true;
  // Measured along the centreline, between the joint centres.
  const double from = segment.start ? segment.start_centre : 0;
  const double to = segment.end ? segment.end_centre : shape.length;
  part.inside_from = InsideDiameter(shape, from, options.thickness);
  part.inside_to = InsideDiameter(shape, to, options.thickness);
  part.length = to - from;
  part.half_angle = HalfAngle(shape);
  const std::vector<TPoint> outline = FlatOutline(segment);
  if (part.shape == TPartShape::Cone) {
    part.inner = INFINITY;
    part.outer = 0;
    for (const TPoint& p : outline) {
      part.inner = std::min(part.inner, std::hypot(p.x, p.y));
      part.outer = std::max(part.outer, std::hypot(p.x, p.y));
    }
    part.sweep = Sweep(shape);
  } else {
    part.circumference = kTurn * shape.from_radius;
  }
  part.cut = Cut(segment, options.seam);
  AddMarks(part, segment, before, after, options);
  return part;
}

std::vector<TFlatPart> PieCutParts(const TPieChamber& chamber, const TWorkshopOptions& options) {
  std::vector<TFlatPart> parts;
  const std::vector<TPieSegment>& segments = chamber.segments;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // A square cut between the pieces of one segment has its quarter marks
    // only, as a square end has.
    const TPieSegment* before = segments[i].start_bend ? &segments[i - 1] : nullptr;
    const TPieSegment* after = segments[i].end_bend ? &segments[i + 1] : nullptr;
    parts.push_back(PieCutPart(segments[i], before, after, options));
  }
  return parts;
}

}  // namespace zelvanor
