#include "parts/geometry_types.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

TPoint Polar(double radius, double degrees) {
  return {radius * std::cos(degrees * kDegree), radius * std::sin(degrees * kDegree)};
}

TTurn TurnOf(double degrees) { return {std::cos(degrees * kDegree), std::sin(degrees * kDegree)}; }

TPoint Rotate(TPoint p, double degrees) { return Rotate(p, TurnOf(degrees)); }

double Cross(TPoint o, TPoint a, TPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

TBox BoxAround(const std::vector<TPoint>& points) {
  if (points.empty()) throw EDrawingError("a drawing asks for the box around no points");
  TBox box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const TPoint& p : points) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

TBox Union(const TBox& a, const TBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool BoxContains(const TBox& box, TPoint p) { return p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1; }

}  // namespace zelvanor
