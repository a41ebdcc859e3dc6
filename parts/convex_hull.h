#pragma once

#include <vector>

#include "parts/geometry_types.h"

namespace zelvanor {

// The corners of the points' convex hull, counter-clockwise from the one of
// least x (and least y among those); points on an edge are left out. Fewer
// than three points come back as they are, sorted.
std::vector<TPoint> ConvexHull(std::vector<TPoint> points);

}  // namespace zelvanor
