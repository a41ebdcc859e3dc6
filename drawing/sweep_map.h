#pragma once

// The map of a grid: one result over the two swept inputs in colour, with a
// scale, the designs without results and those with a negative belly
// outlined, the fixed inputs and the design given marked, drawn into a PNG
// or an SVG.

#include <QByteArray>
#include <QString>

#include "drawing/plot_axes.h"
#include "drawing/sweep_map_data.h"

namespace zelvanor {

// The frame's pixels across and up of the map that WriteMap would write:
// how many cells the designs are gathered into, at most.
TPlotSize MapFramePixels(const TSweepMapData& map, const QString& path, TPlotSize size);

// Writes the map in the format `path` (a PathText) ends in, .png or .svg, of
// `size`; the file appears only when complete, a failure raises
// EDrawingError.
void WriteMap(const TSweepMapData& map, const QString& path, TPlotSize size);

// The bytes WriteMap writes.
QByteArray SweepMapBytes(const TSweepMapData& map, const QString& path, TPlotSize size);

}  // namespace zelvanor
