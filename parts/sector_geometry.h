#pragma once

// Plane geometry of one unrolled cone. Page tiling asks these
// questions of the pattern, so that a page is printed only where the
// pattern's sheet or ink actually lies.

#include "parts/geometry_types.h"

namespace zelvanor {

// An annular sector around the origin: radii inner..outer, from the angle
// start through sweep (0 < sweep < 360).
struct TPlacedSector {
  double inner = 0;
  double outer = 0;
  double start = 0;
  double sweep = 0;
};

// True when the angle lies on the arc from start through sweep.
bool AngleOnArc(double degrees, double start, double sweep);

bool SectorContains(const TPlacedSector& sector, TPoint p);
// An arc around the origin.
bool ArcMeetsBox(double radius, double start, double sweep, const TBox& box);
// True when the box and the closed sector (its sheet, not only its outline)
// share a point.
bool SectorMeetsBox(const TPlacedSector& sector, const TBox& box);
TBox SectorBounds(const TPlacedSector& sector);
double SectorArea(const TPlacedSector& sector);

}  // namespace zelvanor
