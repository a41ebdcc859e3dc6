#include "parts/flat_part.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "parts/outline_arc.h"
#include "parts/sector_geometry.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// More pieces than this on one arc asks for a tolerance finer than the
// arithmetic carries.
constexpr double kMaxArcPieces = 1e6;

}  // namespace

std::string PartName(const TFlatPart& part) { return SegmentName(part.section, part.segment, part.segments); }

double OutlineLength(const TOutline& outline) {
  double length = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    length += EdgeLength(outline[i], outline[(i + 1) % outline.size()].at);
  }
  return length;
}

double OutlineArea(const TOutline& outline) {
  // The polygon of the corners, then each arc's segment beyond its chord:
  // outside the polygon when the arc turns counter-clockwise.
  double twice_polygon = 0;
  double segments = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const TPoint p = outline[i].at;
    const TPoint q = outline[(i + 1) % outline.size()].at;
    twice_polygon += p.x * q.y - q.x * p.y;
    if (outline[i].bulge != 0) {
      const TEdgeArc arc = EdgeArc(outline[i], q);
      const double theta = std::abs(arc.sweep) * kDegree;
      const double segment = arc.radius * arc.radius / 2 * (theta - std::sin(theta));
      segments += outline[i].bulge > 0 ? segment : -segment;
    }
  }
  return twice_polygon / 2 + segments;
}

TBox OutlineBounds(const TOutline& outline) {
  std::vector<TPoint> points;
  points.reserve(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    points.push_back(outline[i].at);
    if (outline[i].bulge == 0) continue;
    // An arc reaches beyond its ends only where it crosses an axis direction.
    const TEdgeArc arc = EdgeArc(outline[i], outline[(i + 1) % outline.size()].at);
    const double start = arc.sweep >= 0 ? arc.start : arc.start + arc.sweep;
    for (const double axis : {0.0, 90.0, 180.0, 270.0}) {
      if (AngleOnArc(axis, start, std::abs(arc.sweep))) {
        const TPoint p = Polar(arc.radius, axis);
        points.push_back({arc.centre.x + p.x, arc.centre.y + p.y});
      }
    }
  }
  return BoxAround(points);
}

std::vector<TPoint> OutlinePoints(const TOutline& outline, double tolerance) {
  std::vector<TPoint> points;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    points.push_back(outline[i].at);
    if (outline[i].bulge == 0) continue;
    const TEdgeArc arc = EdgeArc(outline[i], outline[(i + 1) % outline.size()].at);
    // A chord of angle φ stands r (1 - cos φ/2) off its arc at most.
    const double cosine = 1 - tolerance / arc.radius;
    const double widest = cosine > -1 ? 2 * std::acos(cosine) / kDegree : 360;
    const double pieces = std::min(std::ceil(std::abs(arc.sweep) / widest), kMaxArcPieces);
    const int n = std::max(1, static_cast<int>(pieces));
    for (int k = 1; k < n; ++k) {
      const TPoint p = Polar(arc.radius, arc.start + arc.sweep * k / n);
      points.push_back({arc.centre.x + p.x, arc.centre.y + p.y});
    }
  }
  return points;
}

}  // namespace zelvanor
