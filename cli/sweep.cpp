#include "cli/sweep.h"

#include <algorithm>

#include "cli/design_lines.h"
#include "cli/exit_codes.h"
#include "cli/sweep_designs.h"

namespace zelvanor {

int RunSweep(const TCommandLine& command, const TSweepPlotter* plotter) {
  std::optional<TSweepFrames> frames;
  if (plotter) {
    frames = TSweepFrames{[&](const TSweepPlotData& plot) { return plotter->columns(command.drawing, plot); },
                          [&](const TSweepMapData& map) { return plotter->map_pixels(command.drawing, map); }};
  }
  TDesignLines output(command.json, command.separator);
  if (!output.Open()) return kExitFileError;
  int worst = kExitSuccess;
  long long line = 0;
  bool written = true;
  const TSweepFigures figures = SweepDesigns(
      command, frames ? &*frames : nullptr,
      [&](TSweptDesign& point) {
        const int status = output.Calculate(point.design, ++line, point.gas ? &*point.gas : nullptr);
        worst = std::max(worst, status);
        written = output.FlushWhenFull();
        return status;
      },
      [&] { return written; });
  if (!output.Close()) return kExitFileError;
  // The plot and the map are put in place together, or neither.
  TPreparedOutputs files;
  if (figures.plot) {
    if (const int status = plotter->write(command.drawing, *figures.plot, files)) return std::max(worst, status);
  }
  if (figures.map) {
    if (const int status = plotter->write_map(command.drawing, *figures.map, files)) return std::max(worst, status);
  }
  return std::max(worst, PutOutputsInPlace(files));
}

}  // namespace zelvanor
