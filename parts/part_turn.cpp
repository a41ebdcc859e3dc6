#include "parts/part_turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "parts/convex_hull.h"
#include "parts/outline_arc.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// The hull follows the arcs this closely, mm; the boxes are exact whatever
// the turn, so this only decides which turns are tried.
constexpr double kHullTolerance = 0.01;
constexpr double kTurnStep = 0.5;  // degrees between the turns tried besides the hull's

double Normalised(double degrees) {
  const double d = std::fmod(degrees, 180.0);
  return d < 0 ? d + 180 : d;
}

// The turns that lay each hull edge along the x axis, within a half turn.
std::vector<double> HullTurns(const TOutline& outline) {
  const std::vector<TPoint> hull = ConvexHull(OutlinePoints(outline, kHullTolerance));
  std::vector<double> turns;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const TPoint a = hull[i];
    const TPoint b = hull[(i + 1) % hull.size()];
    turns.push_back(Normalised(-std::atan2(b.y - a.y, b.x - a.x) / kDegree));
  }
  if (turns.empty()) turns.push_back(0);
  return turns;
}

double Area(const TBox& box) { return box.Width() * box.Height(); }

}  // namespace

TBox TurnedBounds(const TOutline& outline, double degrees) { return OutlineBounds(Rotated(outline, degrees)); }

double SmallestBoxTurn(const TOutline& outline) {
  double best_turn = 0;
  double best_area = Area(TurnedBounds(outline, 0));
  for (const double turn : HullTurns(outline)) {
    const double area = Area(TurnedBounds(outline, turn));
    if (area < best_area) {
      best_area = area;
      best_turn = turn;
    }
  }
  return best_turn;
}

std::optional<double> TurnThatFits(const TOutline& outline, TFlatSize size) {
  std::vector<double> turns;
  for (const double turn : HullTurns(outline)) {
    turns.push_back(turn);
    turns.push_back(turn + 90);
  }
  for (double turn = 0; turn < 180; turn += kTurnStep) turns.push_back(turn);
  std::optional<double> best;
  double best_area = 0;
  for (const double turn : turns) {
    const TBox box = TurnedBounds(outline, turn);
    if (box.Width() > size.width || box.Height() > size.height) continue;
    if (!best || Area(box) < best_area) {
      best = turn;
      best_area = Area(box);
    }
  }
  return best;
}

}  // namespace zelvanor
