#pragma once

// A sweep (--sweep NAME=FROM:TO:STEP, once or twice): a design per value,
// or per pair of values in a grid, the first name outer, each from a fresh
// program with the other inputs as given, written as a batch writes its
// lines; with --plot, the chosen results drawn against the swept input.

#include <utility>
#include "cli/command_line.h"
#include "cli/sweep_designs.h"

#include "drawing/sweep_map_data.h"
#include "drawing/sweep_plot_data.h"

namespace zelvanor {

// What draws the plot, in the drawing program: how many pixel columns its
// frame has (the labels of `plot` set, no points yet), and the writing of
// the plot that `request` asks for (0 or the file error's status).
struct TSweepPlotter {
  int (*columns)(const TDrawingRequest& request, const TSweepPlotData& plot);
  // Prepare the files among the run's outputs, which are put in place
  // together; 0 or the file error's status after the message why.
  int (*write)(const TDrawingRequest& request, const TSweepPlotData& plot, TPreparedOutputs& outputs);
  // The same for a grid's map: the frame's pixels across and up.
  std::pair<int, int> (*map_pixels)(const TDrawingRequest& request, const TSweepMapData& map);
  int (*write_map)(const TDrawingRequest& request, const TSweepMapData& map, TPreparedOutputs& outputs);
};

// The exit status is the worst of the designs' statuses, or the file
// error's when the lines or the plot cannot be written. `plot` is called
// only when the command asks for a plot, so a program that hands every such
// command over may pass none.
int RunSweep(const TCommandLine& command, const TSweepPlotter* plot);

}  // namespace zelvanor
