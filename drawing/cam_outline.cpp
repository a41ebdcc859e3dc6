#include "drawing/cam_outline.h"

#include <cmath>

namespace zelvanor {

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
