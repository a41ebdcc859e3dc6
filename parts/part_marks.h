#pragma once

// What is etched on a part besides its cut, and where its labels stand.

#include "parts/flat_part.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// The seam line (with a seam strip), the match marks at the quarter points
// of both ends, a centre mark at the middle of each end and, on a cone, the
// rolling lines; then the label points. The part's development and cut are
// already made. Raises EDrawingError when the rolling lines' spacing is not a
// number of degrees from 0.1 on, or 0.
void AddMarks(TFlatPart& part, const TWorkshopOptions& options);

// Where a point at `azimuth` degrees around the chamber's axis, from the seam,
// lies on the flat part at `across` (0 at the port end, 1 at the far end).
TPoint OnPart(const TFlatPart& part, double azimuth, double across);

}  // namespace zelvanor
