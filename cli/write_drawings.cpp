#include "cli/write_drawings.h"

#include "cli/exit_codes.h"
#include "drawing/sweep_plot.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"

namespace zelvanor {

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state) {
  try {
    if (request.pdf) {
      QStringList note;
      for (const std::string& line : request.wave_speed_note) note << QString::fromStdString(line);
      WritePdf(state, request.paper, *request.pdf, note);
    }
    if (request.svg) WriteSvg(state, *request.svg);
    if (request.dxf) WriteDxf(state, *request.dxf);
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

int WriteSweepPlot(const TDrawingRequest& request, const TSweepPlotData& plot) {
  try {
    WritePlot(plot, *request.plot, request.paper, {request.plot_width, request.plot_height});
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

}  // namespace zelvanor
