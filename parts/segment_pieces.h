#pragma once

// Segments of a bent chamber too large for the largest part the workshop
// can cut, cut again square to their axes into pieces that fit.

#include "parts/pie_cuts.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// The chamber with every segment whose part fits the options' max_part in
// no turn cut, by planes square to its axis in its straight stretch, into
// the fewest pieces of equal centreline length that all fit; the chamber
// unchanged without a max_part. The pieces keep their segment's placement
// and seam and are numbered over their section. Raises EDrawingError naming
// the part when no number of pieces fits.
TPieChamber PiecesThatFit(const TPieChamber& chamber, const TWorkshopOptions& options,
                          double tolerance = kOutlineTolerance);

}  // namespace zelvanor
