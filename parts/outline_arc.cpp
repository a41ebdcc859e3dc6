#include "parts/outline_arc.h"

#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

TEdgeArc EdgeArc(const TOutlineVertex& from, TPoint to) {
  const double beta = from.bulge;
  const double dx = to.x - from.at.x;
  const double dy = to.y - from.at.y;
  // The centre lies on the chord's perpendicular bisector, (1 - β²) / 4β
  // chords to the left of the chord's middle.
  const double k = (1 - beta * beta) / (4 * beta);
  const TPoint centre{from.at.x + dx / 2 - k * dy, from.at.y + dy / 2 + k * dx};
  const double chord = std::hypot(dx, dy);
  TEdgeArc arc;
  arc.centre = centre;
  arc.radius = chord * (1 + beta * beta) / (4 * std::abs(beta));
  arc.start = std::atan2(from.at.y - centre.y, from.at.x - centre.x) / kDegree;
  arc.sweep = 4 * std::atan(beta) / kDegree;
  return arc;
}

double EdgeLength(const TOutlineVertex& from, TPoint to) {
  const double chord = std::hypot(to.x - from.at.x, to.y - from.at.y);
  if (from.bulge == 0) return chord;
  const double beta = std::abs(from.bulge);
  return 4 * std::atan(beta) * chord * (1 + beta * beta) / (4 * beta);
}

TOutline Rotated(const TOutline& outline, double degrees) {
  TOutline turned = outline;
  const TTurn turn = TurnOf(degrees);
  for (TOutlineVertex& v : turned) v.at = Rotate(v.at, turn);
  return turned;
}

}  // namespace zelvanor
