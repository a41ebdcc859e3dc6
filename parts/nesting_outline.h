#pragma once

#include <vector>

#include "parts/flat_part.h"

namespace zelvanor {

// The polygon a part is nested by, counter-clockwise: its outline's points
// (no chord farther than `chord_tolerance` mm from its arc), with the
// shallow inward bends filled in, corner by corner, wherever no point of
// the outline then stands farther than `pocket_tolerance` mm inside the
// filled edge. A filling only adds sheet, so what keeps this polygon apart
// keeps the outline apart; the deep bends, a cone's inner arc above all,
// stay open for other parts to sit in, with few corners, which keeps their
// no-fit polygons quick.
std::vector<TPoint> NestingOutline(const TOutline& cut, double chord_tolerance, double pocket_tolerance);

}  // namespace zelvanor
