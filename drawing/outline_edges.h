#pragma once

// The edges of a closed outline as the drawing needs them: each straight
// edge with its ends, each arc with its centre, radius and angles, and the
// questions the page tiling asks of the sheet that the outline bounds.

#include <vector>

#include "parts/flat_part.h"

namespace zelvanor {

struct TOutlineEdge {
  TPoint from;
  TPoint to;
  bool arc = false;
  // Of an arc: counter-clockwise from `start` through `sweep` degrees
  // (negative when it turns clockwise), around `centre`.
  TPoint centre;
  double radius = 0;
  double start = 0;
  double sweep = 0;
};

std::vector<TOutlineEdge> OutlineEdges(const TOutline& outline);

// True when the box and the sheet inside the outline share a point.
bool OutlineMeetsBox(const TOutline& outline, const TBox& box);

}  // namespace zelvanor
