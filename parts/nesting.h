#pragma once

// A simple nesting of the parts onto stock sheets: each part turned to its
// smallest bounding box, then packed in shelves, largest first.

#include <vector>

#include "parts/flat_part.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// Where one part lies on a stock sheet: its own frame turned by `rotation`
// degrees counter-clockwise about its origin, then moved by `offset`; the
// sheet's bottom-left corner is the origin.
struct TNestedPart {
  int part = 0;  // index into the parts
  double rotation = 0;
  TPoint offset;
};

struct TStockSheet {
  std::vector<TNestedPart> parts;
};

// Room between two nested parts, mm: for the cut's width and a clamp.
inline constexpr double kNestingGap = 10;

// Raises EDrawingError naming the part when one does not fit the stock in
// any turn. The gap lies between parts; a part may reach the sheet's edge.
std::vector<TStockSheet> NestParts(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap);

}  // namespace zelvanor
