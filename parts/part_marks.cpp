#include "parts/part_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMatchMark = 5;  // mm, the length of a tick on a part of ordinary size
constexpr double kCrossArm = 2;   // mm, from a centre mark's middle to the end of an arm
constexpr double kSeamLabelInset = 8;
// Finer rolling lines than this would etch the cone solid.
constexpr double kFinestRollingLines = 0.1;
// An azimuth this near a full turn is the seam edge itself.
constexpr double kAzimuthSlack = 1e-9;

TPoint Plus(TPoint p, TPoint q) { return {p.x + q.x, p.y + q.y}; }
TPoint Times(double k, TPoint p) { return {k * p.x, k * p.y}; }

// The distance across the part from end to end, along a generator.
double Across(const TFlatPart& part) { return part.shape == TPartShape::Cone ? part.outer - part.inner : part.length; }

// The unit vector from an end into the metal, along the generator at
// `azimuth`.
TPoint IntoMetal(const TFlatPart& part, double azimuth, double end) {
  const TPoint from = OnPart(part, azimuth, end);
  const TPoint to = OnPart(part, azimuth, 1 - end);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  return Times(1 / length, {to.x - from.x, to.y - from.y});
}

void AddEndMarks(TFlatPart& part) {
  const double tick = std::min(kMatchMark, Across(part) / 4);
  const double arm = std::min(kCrossArm, Across(part) / 8);
  for (const double end : {0.0, 1.0}) {
    for (const double azimuth : {90.0, 180.0, 270.0}) {
      const TPoint at = OnPart(part, azimuth, end);
      part.etch.push_back({at, Plus(at, Times(tick, IntoMetal(part, azimuth, end))), TEtchKind::MatchMark});
    }
    // A small cross wholly on the sheet, one arm's end on the edge.
    const TPoint in = IntoMetal(part, 180, end);
    const TPoint along{-in.y, in.x};
    const TPoint middle = Plus(OnPart(part, 180, end), Times(arm, in));
    part.etch.push_back({Plus(middle, Times(-arm, in)), Plus(middle, Times(arm, in)), TEtchKind::CentreMark});
    part.etch.push_back({Plus(middle, Times(-arm, along)), Plus(middle, Times(arm, along)), TEtchKind::CentreMark});
  }
}

void AddRollingLines(TFlatPart& part, double spacing) {
  if (!(std::isfinite(spacing) && (spacing == 0 || spacing >= kFinestRollingLines))) {
    throw EDrawingError("the rolling lines must be 0 (none) or at least 0.1 degrees apart");
  }
  if (part.shape != TPartShape::Cone || spacing == 0) return;
  for (int k = 1; k * spacing < 360 - kAzimuthSlack; ++k) {
    part.etch.push_back({OnPart(part, k * spacing, 0), OnPart(part, k * spacing, 1), TEtchKind::RollingLine});
  }
}

void AddSeamLine(TFlatPart& part, double seam) {
  if (seam > 0) part.etch.push_back({OnPart(part, 360, 0), OnPart(part, 360, 1), TEtchKind::SeamLine});
}

// The part's labels stand in the middle of its sheet, the seam's name on the
// sheet a little in from the seam edge.
void PlaceLabels(TFlatPart& part) {
  part.label = OnPart(part, 180, 0.5);
  if (part.shape == TPartShape::Cone) {
    const double middle = (part.inner + part.outer) / 2;
    const double inset = std::min(kSeamLabelInset / middle / kDegree, part.sweep / 4);
    part.seam_label = Polar(middle, part.sweep - inset);
  } else {
    part.seam_label = {part.circumference - std::min(kSeamLabelInset, part.circumference / 4), part.length / 2};
  }
}

}  // namespace

TPoint OnPart(const TFlatPart& part, double azimuth, double across) {
  if (part.shape == TPartShape::Cylinder) return {part.circumference * azimuth / 360, part.length * across};
  const bool port_is_narrow = part.inside_from <= part.inside_to;
  const double port = port_is_narrow ? part.inner : part.outer;
  const double far = port_is_narrow ? part.outer : part.inner;
  const double radius = across == 0 ? port : across == 1 ? far : port + (far - port) * across;
  return Polar(radius, azimuth * part.sweep / 360);
}

void AddMarks(TFlatPart& part, const TWorkshopOptions& options) {
  AddSeamLine(part, options.seam);
  AddEndMarks(part);
  AddRollingLines(part, options.rolling_lines);
  PlaceLabels(part);
}

}  // namespace zelvanor
