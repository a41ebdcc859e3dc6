#pragma once

// Gathers the designs of a grid into the cells of its map as they come.

#include "drawing/sweep_map_data.h"
#include "drawing/sweep_plot_data.h"

namespace zelvanor {

// Readies `map` for a grid whose axes are set, each axis's cells at most
// `width` and `height` pixels of the frame.
void StartMapCells(TSweepMapData& map, int width, int height);

// Adds the design of swept values i (outer, y) and j (inner, x): its kind
// and its result (NaN when none).
void AddMapPoint(TSweepMapData& map, long long i, long long j, TPointKind kind, double value);

}  // namespace zelvanor
