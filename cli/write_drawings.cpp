#include "cli/write_drawings.h"

#include <QByteArray>

#include <optional>
#include <vector>

#include "cad/step_parts.h"
#include "cli/exit_codes.h"
#include "cli/nesting_progress.h"
#include "cli/own_folder.h"
#include "drawing/output_file.h"
#include "drawing/sweep_map.h"
#include "drawing/sweep_plot.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"
#include "output/output_target.h"
#include "parts/chamber_model.h"
#include "parts/cut_list.h"
#include "parts/drawing_error.h"
#include "parts/model_contents.h"
#include "parts/route_outputs.h"

namespace zelvanor {

namespace {

QByteArray Bytes(const std::string& text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// The whole list or, when any byte fails, nothing: the file is as it was.
void WriteCutList(const TChamberModel& model, const std::string& path) {
  const std::string csv = CutListCsv(ModelCutList(model), model.options.units);
  if (const int error = WriteWholeOutput(path, csv); error != 0) {
    throw EDrawingError("cannot write " + OutputName(path) + ": " + OutputFailureReason(path, error));
  }
}

TModelContents ContentsFor(const TDrawingRequest& request) {
  std::vector<TModelOutput> outputs;
  if (request.pdf) outputs.push_back(TModelOutput::Pdf);
  if (request.svg) outputs.push_back(TModelOutput::Svg);
  if (request.dxf) outputs.push_back(TModelOutput::Dxf);
  if (request.cut_list) outputs.push_back(TModelOutput::CutList);
  if (request.geometry) outputs.push_back(TModelOutput::Geometry);
  if (request.mesh) outputs.push_back(TModelOutput::Mesh);
  // The solids are made from the same pie-cut chamber as the geometry.
  if (request.step) outputs.push_back(TModelOutput::Geometry);
  return ContentsFor(outputs);
}

}  // namespace

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state) {
  try {
    // Built before anything is written: a route that cannot be built, or a
    // part that cannot be made or split to fit, leaves every file as it was.
    // Either is a design that cannot be drawn, not a file that failed.
    std::optional<TChamberModel> built;
    std::string step;  // made before any file is written, as the model is
    try {
      TNestingProgress progress(request.nest_seconds);
      built = BuildChamberModel(state, request.workshop, ContentsFor(request), progress.Control());
      if (request.step) step = ChamberStep(*built, OwnFolder() + ZELVANOR_STEP_PLUGIN);
    } catch (const ERouteError& refusal) {
      PrintFailure(refusal.Message());
      return kExitMessageShown;
    } catch (const EDrawingError& refusal) {
      PrintFailure(refusal.Message());
      return kExitMessageShown;
    }
    const TChamberModel& model = *built;
    if (request.pdf) {
      QStringList note;
      for (const std::string& line : request.wave_speed_note) note << QString::fromStdString(line);
      WritePdf(model, request.paper, *request.pdf, note);
    }
    if (request.svg) WriteSvg(model, *request.svg);
    if (request.dxf) WriteDxf(model, *request.dxf);
    if (request.cut_list) WriteCutList(model, *request.cut_list);
    if (request.geometry) WriteWhole(*request.geometry, Bytes(GeometryJson(model)));
    if (request.mesh) WriteWhole(*request.mesh, Bytes(MeshStl(model)));
    if (request.step) WriteWhole(*request.step, Bytes(step));
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

int SweepPlotColumns(const TDrawingRequest& request, const TSweepPlotData& plot) {
  try {
    return PlotColumnCount(plot, *request.plot, request.paper, {request.plot_width, request.plot_height});
  } catch (const Exception&) {
    // Writing the plot meets the same failure, and says so.
    return 1;
  }
}

std::pair<int, int> SweepMapPixels(const TDrawingRequest& request, const TSweepMapData& map) {
  try {
    const TPlotSize pixels = MapFramePixels(map, *request.map, {request.plot_width, request.plot_height});
    return {pixels.width, pixels.height};
  } catch (const Exception&) {
    // Writing the map meets the same failure, and says so.
    return {1, 1};
  }
}

int WriteSweepMap(const TDrawingRequest& request, const TSweepMapData& map) {
  try {
    WriteMap(map, *request.map, {request.plot_width, request.plot_height});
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
