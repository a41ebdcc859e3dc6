#pragma once

// The drawings of a run, in the drawing program alone: they need Qt's GUI,
// its SVG module and dxflib.

#include "cli/sweep.h"
#include "cli/write_outputs.h"
#include "drawing/sweep_plot_data.h"
#include "engine/design_state.h"

namespace zelvanor {

// Prepares the requested files from a valid design among `outputs`, after
// every refusal of the design's parts is decided; 0, or the status after the
// message why.
int WriteDrawings(const TDrawingRequest& request, const TDesignState& state, TPreparedOutputs& outputs);

// The same, the files then put in place together.
int WriteDrawings(const TDrawingRequest& request, const TDesignState& state);

// Prepares the sweep's plot for request.plot; 0 or the file error's status.
int WriteSweepPlot(const TDrawingRequest& request, const TSweepPlotData& plot, TPreparedOutputs& outputs);

// The pixel columns of the frame of request.plot: how finely the sweep
// gathers its points; 1 after saying why it cannot tell, which writing the
// plot will then say too.
int SweepPlotColumns(const TDrawingRequest& request, const TSweepPlotData& plot);

// The map's frame in pixels across and up, and the writing of request.map.
std::pair<int, int> SweepMapPixels(const TDrawingRequest& request, const TSweepMapData& map);
int WriteSweepMap(const TDrawingRequest& request, const TSweepMapData& map, TPreparedOutputs& outputs);

inline constexpr TSweepPlotter kSweepPlotter{SweepPlotColumns, WriteSweepPlot, SweepMapPixels, WriteSweepMap};

}  // namespace zelvanor
