#pragma once

// What the pages of a bent chamber's segment say about where it goes: each
// curved end by its colour, the joint it lies on and the part across it,
// and which face of the sheet is the outside.

#include <QString>

#include <vector>

#include "drawing/page_texts.h"
#include "parts/flat_part.h"
#include "parts/pie_cuts.h"

namespace zelvanor {

// "Port-side end (blue): joint 2, meets Header 2/2; far end (red): joint 3,
// meets Diffúzor 1/2. The printed face is the outside." `parts` are the
// pieces' parts (PieCutParts), one for each of `pieces`' segments in order.
QString SegmentEnds(const std::vector<TFlatPart>& parts, const TPieChamber& pieces, std::size_t index,
                    const TPageTexts& texts = {});

}  // namespace zelvanor
