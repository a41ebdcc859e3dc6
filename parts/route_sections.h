#pragma once

// The sections of a design's chamber as the bent chamber develops them, on
// the sheet's mid-surface, from the exact design (ExactResults): the cones
// from their exact sectors (their radii plus s / sin 2 alpha with a
// thickness s), the cylinders from the same diameters plus the thickness. A
// section of zero or negative length is left out.

#include <vector>

#include "parts/pie_cuts.h"
#include "engine/design_state.h"

namespace zelvanor {

// Raises EDrawingError naming the cone when a sector does not fit together.
std::vector<TSectionShape> ChamberSectionShapes(const TDesignState& state, double thickness);

}  // namespace zelvanor
