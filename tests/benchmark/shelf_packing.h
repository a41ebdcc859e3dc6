#pragma once

// The nesting as it was before the parts were nested by their outlines:
// each part turned to its smallest bounding box, then packed in shelves,
// largest first, in a few orders, lying and standing, keeping the packing of
// fewest sheets. Kept only to measure the nesting against.

#include <vector>

#include "parts/flat_part.h"
#include "parts/nesting.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// Raises EDrawingError naming the part when one does not fit the stock in
// any turn. The gap lies between the parts' boxes.
std::vector<TStockSheet> ShelfPackParts(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap);

}  // namespace zelvanor
