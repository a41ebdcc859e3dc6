#pragma once

// The circle behind one arc edge of an outline, and outlines turned about
// their origin.

#include "parts/flat_part.h"

namespace zelvanor {

struct TEdgeArc {
  TPoint centre;
  double radius = 0;
  double start = 0;  // degrees, of the edge's first corner as seen from the centre
  double sweep = 0;  // degrees, positive counter-clockwise
};

// The arc from `from` to `to` (from.bulge not 0).
TEdgeArc EdgeArc(const TOutlineVertex& from, TPoint to);
// Length of the edge from `from` to `to`, straight or arc.
double EdgeLength(const TOutlineVertex& from, TPoint to);

// The outline turned by `degrees` counter-clockwise about the origin.
TOutline Rotated(const TOutline& outline, double degrees);

}  // namespace zelvanor
