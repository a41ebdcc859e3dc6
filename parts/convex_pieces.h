#pragma once

#include <vector>

#include "parts/geometry_types.h"

namespace zelvanor {

// Convex polygons, counter-clockwise, that together tile the simple
// counter-clockwise polygon given, meeting along shared edges only: the
// polygon itself when it is convex. Its corners are taken as exact, so they
// should lie on a grid (the nesting's micrometres) whose products stay
// within a double's 53 bits. Hertel and Mehlhorn's partition, which needs
// at most four times the fewest pieces.
std::vector<std::vector<TPoint>> ConvexPieces(const std::vector<TPoint>& polygon);

}  // namespace zelvanor
