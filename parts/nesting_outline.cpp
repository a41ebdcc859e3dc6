#include "parts/nesting_outline.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

namespace {

double DistanceToSegment(TPoint p, TPoint a, TPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Inside or on the triangle a, b, c, which turns clockwise.
bool InClockwiseTriangle(TPoint p, TPoint a, TPoint b, TPoint c) {
  return Cross(a, b, p) <= 0 && Cross(b, c, p) <= 0 && Cross(c, a, p) <= 0;
}

struct TCorner {
  TPoint at;
  std::vector<TPoint> passed;  // the outline's points filled over on the edge from here
};

}  // namespace

std::vector<TPoint> NestingOutline(const TOutline& cut, double chord_tolerance, double pocket_tolerance) {
  std::vector<TCorner> corners;
  for (const TPoint& p : OutlinePoints(cut, chord_tolerance)) corners.push_back({p, {}});
  // Filling corner v between its neighbours a and c adds the triangle a, v, c
  // to the polygon: it must turn inward (clockwise, the outline running
  // counter-clockwise) and hold no other corner, so that the polygon stays
  // simple, and the edge a c must pass within the tolerance of every point it
  // covers.
  for (bool filled = true; filled && corners.size() > 3;) {
    filled = false;
    for (std::size_t i = 0; i < corners.size() && corners.size() > 3;) {
      const std::size_t n = corners.size();
      const std::size_t before = (i + n - 1) % n, after = (i + 1) % n;
      const TPoint a = corners[before].at, v = corners[i].at, c = corners[after].at;
      bool fill = Cross(a, v, c) < 0;
      const auto near = [&](TPoint p) { return DistanceToSegment(p, a, c) <= pocket_tolerance; };
      fill = fill && near(v) && std::all_of(corners[before].passed.begin(), corners[before].passed.end(), near) &&
             std::all_of(corners[i].passed.begin(), corners[i].passed.end(), near);
      for (std::size_t k = 0; fill && k < n; ++k) {
        if (k != before && k != i && k != after && InClockwiseTriangle(corners[k].at, a, v, c)) fill = false;
      }
      if (!fill) {
        ++i;
        continue;
      }
      std::vector<TPoint>& passed = corners[before].passed;
      passed.push_back(v);
      passed.insert(passed.end(), corners[i].passed.begin(), corners[i].passed.end());
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
      filled = true;
      if (i > 0) --i;  // the corner before may turn inward now
    }
  }
  std::vector<TPoint> points;
  for (const TCorner& corner : corners) points.push_back(corner.at);
  return points;
}

}  // namespace zelvanor
