#pragma once

// The flat parts of a chamber bent along a route: every pie-cut segment as
// a part the writers draw, its cut edges as polylines within the outline
// tolerance of their curves, with its seam strip and its marks.

#include <vector>

#include "parts/flat_part.h"
#include "parts/pie_cuts.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// The parts of a pie-cut chamber, one for each of its segments, port to
// tailpipe: the chamber as the options' route and max_part make it
// (PieCutChamber, then PiecesThatFit).
std::vector<TFlatPart> PieCutParts(const TPieChamber& chamber, const TWorkshopOptions& options);

// One segment's part: the seam strip and the marks are the options'; the
// joints' match marks lie where `before`'s and `after`'s (the neighbours
// across its cuts, or none) have theirs.
TFlatPart PieCutPart(const TPieSegment& segment, const TPieSegment* before, const TPieSegment* after,
                     const TWorkshopOptions& options);

}  // namespace zelvanor
