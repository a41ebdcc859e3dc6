#pragma once

// The designs of a sweep (--sweep NAME=FROM:TO:STEP, once or twice), each
// from a fresh program with the other inputs as given, the first name
// outer, gathered into the plot and the map they make. The command line's
// run and the workshop's Explore view both sweep through this one loop.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/design_line.h"
#include "drawing/sweep_map_data.h"
#include "drawing/sweep_plot_data.h"
#include "engine/result_fields.h"

namespace zelvanor {

// One design of the sweep before its Calculate: the places of its swept
// values, their texts, and the gas of its seb when egt is swept or given.
struct TSweptDesign {
  long long outer = 0;
  long long inner = 0;
  std::string outer_text;
  std::string inner_text;  // empty when one input is swept
  TDesign design;
  std::optional<TExhaustGas> gas;
};

// The frames of the plot and the map, which only a renderer knows: how many
// pixel columns the plot's frame has (the labels of `plot` set, no points
// yet), and the map frame's pixels across and up.
struct TSweepFrames {
  std::function<int(const TSweepPlotData& plot)> plot_columns;
  std::function<std::pair<int, int>(const TSweepMapData& map)> map_pixels;
};

struct TSweepFigures {
  std::optional<TSweepPlotData> plot;
  std::optional<TSweepMapData> map;
};

// The design every point starts from: the fresh window with the command's
// NAME=TEXT and the seb of --egt.
TDesign SweepStart(const TCommandLine& command);

// The results plotted when --plot-values names none: the chamber's lengths.
std::vector<std::string> DefaultPlotValues();

// The result fields the command plots, in its order.
std::vector<const TResultField*> PlottedFields(const TCommandLine& command);

// Whether the design's Calculate made results, and whether its belly is
// negative, from the status that `calculate` gave.
TPointKind KindOf(const TDesign& design, int status);

// Runs the sweep: `calculate` runs each design's Calculate as the window
// does and gives its status (cli/exit_codes.h); `go_on`, asked after each,
// stops the sweep when false. The plot is gathered when the command asks
// for one and `frames` is given, the map likewise for a grid, both in the
// words of `texts`.
TSweepFigures SweepDesigns(const TCommandLine& command, const TSweepFrames* frames,
                           const std::function<int(TSweptDesign& point)>& calculate,
                           const std::function<bool()>& go_on, const TPlotTexts& texts = {});

}  // namespace zelvanor
