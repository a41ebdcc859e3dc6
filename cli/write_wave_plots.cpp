#include "cli/write_wave_plots.h"

#include "cli/exit_codes.h"
#include "drawing/path_text.h"
#include "drawing/wave_plot.h"
#include "engine/errors.h"

namespace zelvanor {

namespace {

std::string Target(const std::string& name) { return name == "-" ? kStandardOutput : name; }

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

int Plot(const TWavePlotData& plot, const std::string& path, const TDrawingRequest& request,
         TPreparedOutputs& outputs) {
  try {
    const QByteArray bytes =
        WavePlotBytes(plot, PathText(Target(path)), request.paper, {request.plot_width, request.plot_height});
    return OutputFailed(outputs.Prepare(Target(path), View(bytes)));
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
}

int Diagram(const TWaveDiagramData& diagram, const std::string& path, const TDrawingRequest& request,
            TPreparedOutputs& outputs) {
  try {
    const QByteArray bytes = WaveDiagramBytes(diagram, {request.plot_width, request.plot_height});
    return OutputFailed(outputs.Prepare(Target(path), View(bytes)));
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
}

}  // namespace

TWavePlotWriters WavePlotWriters() { return {Plot, Diagram}; }

}  // namespace zelvanor
