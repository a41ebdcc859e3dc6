#pragma once

// Every part of a design's chamber, developed for the workshop options.

#include <vector>

#include "parts/flat_part.h"
#include "parts/pie_cuts.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

// Port to tailpipe: header, diffuser, belly, konfuzor, tailpipe, each split
// into the fewest equal-length segments that fit `max_part` when one is
// given. A section of zero or negative length (a negative L3) is left out.
// Every part is developed from the exact design (ExactResults), the
// cylinders from the same diameters as the cones' ends: with no thickness
// and no seam a cone's radii and sweep are its pattern's a, b and t
// unrounded. Raises EDrawingError naming the part when a part cannot be
// developed, or cannot be split to fit.
//
// A bent chamber (a route in the options) is cut into pie-cut segments at
// its bends instead: its parts are `pieces`' segments, the pie-cut chamber
// of the options' route already cut into pieces that fit (PiecesThatFit).
// Raises std::invalid_argument when there is a route and no pieces.
std::vector<TFlatPart> ChamberParts(const TDesignState& state, const TWorkshopOptions& options,
                                    const TPieChamber* pieces = nullptr);

}  // namespace zelvanor
