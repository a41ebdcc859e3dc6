#include "cli/write_wave_plots.h"

#include "cli/exit_codes.h"
#include "drawing/path_text.h"
#include "drawing/wave_plot.h"
#include "engine/errors.h"

namespace zelvanor {

namespace {

QString PathOf(const std::string& name) { return PathText(name == "-" ? kStandardOutput : name); }

int Plot(const TWavePlotData& plot, const std::string& path, const TDrawingRequest& request) {
  try {
    WriteWavePlot(plot, PathOf(path), request.paper, {request.plot_width, request.plot_height});
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

int Diagram(const TWaveDiagramData& diagram, const std::string& path, const TDrawingRequest& request) {
  try {
    WriteWaveDiagram(diagram, PathOf(path), {request.plot_width, request.plot_height});
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

}  // namespace

TWavePlotWriters WavePlotWriters() { return {Plot, Diagram}; }

}  // namespace zelvanor
