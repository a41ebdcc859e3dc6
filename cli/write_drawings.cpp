#include "cli/write_drawings.h"

#include <QByteArray>

#include <optional>

#include "cli/exit_codes.h"
#include "parts/chamber_parts.h"
#include "parts/cut_list.h"
#include "parts/drawing_error.h"
#include "drawing/output_file.h"
#include "parts/pie_cuts.h"
#include "parts/route_outputs.h"
#include "parts/route_sections.h"
#include "parts/segment_pieces.h"
#include "drawing/sweep_plot.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"
#include "output/output_target.h"

namespace zelvanor {

namespace {

QByteArray Bytes(const std::string& text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// The whole list or, when any byte fails, nothing: the file is as it was.
void WriteCutList(const TDrawingRequest& request, const TDesignState& state) {
  const TWorkshopOptions& options = request.workshop;
  const std::vector<TFlatPart> parts = ChamberParts(state.results, state.inputs, options);
  const std::string csv = CutListCsv(MakeCutList(parts, options), options.units);
  if (const int error = WriteWholeOutput(*request.cut_list, csv); error != 0) {
    throw EDrawingError("cannot write " + OutputName(*request.cut_list) + ": " +
                        OutputFailureReason(*request.cut_list, error));
  }
}

}  // namespace

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state) {
  try {
    // A route that cannot be built is refused before anything is written.
    std::optional<TPieChamber> chamber;
    const TWorkshopOptions& options = request.workshop;
    if (request.geometry || request.mesh || !options.route.empty()) {
      try {
        chamber = PieCutChamber(ChamberSectionShapes(state.results, state.inputs, options.sheet), options.route,
                                options.seam_side);
      } catch (const ERouteError& refusal) {
        PrintFailure(refusal.Message());
        return kExitMessageShown;
      }
      // The geometry and the mesh show the pieces the drawings cut.
      if (!options.route.empty()) chamber = PiecesThatFit(*chamber, options);
    }
    if (request.pdf) {
      QStringList note;
      for (const std::string& line : request.wave_speed_note) note << QString::fromStdString(line);
      WritePdf(state, request.paper, *request.pdf, options, note);
    }
    if (request.svg) WriteSvg(state, options, *request.svg);
    if (request.dxf) WriteDxf(state, options, *request.dxf);
    if (request.cut_list) WriteCutList(request, state);
    if (request.geometry) WriteWhole(*request.geometry, Bytes(GeometryJson(*chamber, options.route)));
    if (request.mesh) WriteWhole(*request.mesh, Bytes(MeshStl(*chamber)));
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
