#pragma once

// A run of the exhaust pulse's simulation: the Calculate from the given
// input texts, then the runs through the designed chamber and their files;
// or a verification problem of the solver.

#include <string>

#include "cli/command_line.h"
#include "drawing/wave_plot_data.h"

namespace zelvanor {

// Prepare a plot or the diagram for the file of the name's bytes among the
// run's outputs, which are put in place together; 0 or the file error's
// status. Only the drawing program has them.
struct TWavePlotWriters {
  int (*plot)(const TWavePlotData& plot, const std::string& path, const TDrawingRequest& request,
              TPreparedOutputs& outputs) = nullptr;
  int (*diagram)(const TWaveDiagramData& diagram, const std::string& path, const TDrawingRequest& request,
                 TPreparedOutputs& outputs) = nullptr;
};

// The exit status (cli/exit_codes.h): a message for a design or setting the
// simulation cannot run, or a flow that leaves physical bounds, is status 1.
int RunWaves(const TCommandLine& command, const TWavePlotWriters& writers);

}  // namespace zelvanor
