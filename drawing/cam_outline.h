#pragma once

// A part's outline as cutting machines take it: one closed polyline whose
// arcs each turn through at most half a circle. A bulge above 1 (an arc
// past 180 degrees) is valid DXF, but some readers take its centre on the
// wrong side; two half arcs are read alike everywhere.

#include "parts/flat_part.h"

namespace zelvanor {

// The same outline, each arc past 180 degrees split at its middle.
TOutline CamOutline(const TOutline& outline);

}  // namespace zelvanor
