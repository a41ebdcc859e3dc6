#include "drawing/cam_outline.h"

#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

TBulgeArc ArcOfBulge(TPoint from, TPoint to, double bulge) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double chord = std::hypot(dx, dy);
  // The centre lies on the chord's perpendicular, on the left of the way
  // from `from` to `to` for a counter-clockwise arc; the sagitta is
  // bulge * chord / 2 on the other side.
  const double radius = chord * (1 + bulge * bulge) / (4 * std::abs(bulge));
  const double to_centre = chord * (1 - bulge * bulge) / (4 * bulge);  // signed, along the left normal
  const TPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  const TPoint left{-dy / chord, dx / chord};
  return {{middle.x + left.x * to_centre, middle.y + left.y * to_centre}, radius, 4 * std::atan(bulge) / kDegree};
}

TOutline CamOutline(const TOutline& outline) {
  TOutline out;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const TOutlineVertex& v = outline[i];
    if (std::abs(v.bulge) <= 1) {
      out.push_back(v);
      continue;
    }
    const TPoint to = outline[(i + 1) % outline.size()].at;
    const double dx = to.x - v.at.x;
    const double dy = to.y - v.at.y;
    // The middle of the arc is the sagitta away from the chord's middle, on
    // the right of the way for a counter-clockwise arc.
    const double sagitta = v.bulge / 2;
    const TPoint middle{(v.at.x + to.x) / 2 + dy * sagitta, (v.at.y + to.y) / 2 - dx * sagitta};
    const double half = std::tan(std::atan(v.bulge) / 2);
    out.push_back({v.at, half});
    out.push_back({middle, half});
  }
  return out;
}

}  // namespace zelvanor
