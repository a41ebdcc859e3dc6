#pragma once

#include "engine/design_state.h"
#include "engine/cone_sector.h"

namespace zelvanor {

struct TDesignSectors {
  TConeSector diffuzor;
  TConeSector konfuzor;
};

// Both cones' sectors from the exact patterns (ExactResults): their radii a
// and b and their sweep t as computed. Raises EDrawingError naming the cone
// and the value when a pattern does not fit together.
TDesignSectors DesignSectors(const TDesignResults& exact);

// How far a cone's slant radii move out to the mid-surface of a sheet
// `thickness` mm thick: its diameter grows by s / cos α at each end, so the
// slant radius D / (2 sin α) grows by s / sin 2α, and the sweep stays.
// Exactly 0 at a thickness of 0, so that the sector stays the design's.
double MidSurfaceGrowth(double thickness, double half_angle_degrees);

}  // namespace zelvanor
