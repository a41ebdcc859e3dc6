#pragma once

// The sections of a design's chamber as the bent chamber develops them, on
// the sheet's mid-surface: the cones from today's sectors (their radii plus
// s / sin 2 alpha with a thickness s), the cylinders from the shown diameters
// plus the thickness. A section of zero or negative length is left out.

#include <vector>

#include "parts/pie_cuts.h"
#include "engine/design_state.h"

namespace zelvanor {

// Raises EDrawingError naming the cone when a sector does not fit together.
std::vector<TSectionShape> ChamberSectionShapes(const TDesignResults& results, const TDesignInputs& inputs,
                                                double thickness);

}  // namespace zelvanor
