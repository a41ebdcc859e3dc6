#include "cli/write_drawings.h"

#include <QByteArray>

#include <optional>
#include <vector>

#include "cad/step_parts.h"
#include "cli/exit_codes.h"
#include "cli/nesting_progress.h"
#include "cli/own_folder.h"
#include "drawing/path_text.h"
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

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

}  // namespace

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state, TPreparedOutputs& outputs) {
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
    // Each file is made and prepared in turn, so that no more than one of
    // them is held in memory.
    const auto prepare = [&outputs](const QString& path, std::string_view bytes) {
      return OutputFailed(outputs.Prepare(PathBytes(path), bytes));
    };
    if (request.pdf) {
      QStringList note;
      for (const std::string& line : request.wave_speed_note) note << QString::fromStdString(line);
      if (const int status = prepare(*request.pdf, View(PdfBytes(model, request.paper, *request.pdf, note)))) {
        return status;
      }
    }
    if (request.svg) {
      if (const int status = prepare(*request.svg, View(SvgBytes(model, *request.svg)))) return status;
    }
    if (request.dxf) {
      if (const int status = prepare(*request.dxf, View(DxfBytes(model, *request.dxf)))) return status;
    }
    if (request.cut_list) {
      const std::string csv = CutListCsv(ModelCutList(model), model.options.units);
      if (const int status = OutputFailed(outputs.Prepare(*request.cut_list, csv))) return status;
    }
    if (request.geometry) {
      if (const int status = prepare(*request.geometry, GeometryJson(model))) return status;
    }
    if (request.mesh) {
      if (const int status = prepare(*request.mesh, MeshStl(model))) return status;
    }
    if (request.step) {
      if (const int status = prepare(*request.step, step)) return status;
    }
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state) {
  TPreparedOutputs outputs;
  if (const int status = WriteDrawings(request, state, outputs); status != kExitSuccess) return status;
  return PutOutputsInPlace(outputs);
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

int WriteSweepMap(const TDrawingRequest& request, const TSweepMapData& map, TPreparedOutputs& outputs) {
  try {
    const QByteArray bytes = SweepMapBytes(map, *request.map, {request.plot_width, request.plot_height});
    return OutputFailed(outputs.Prepare(PathBytes(*request.map), View(bytes)));
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
}

int WriteSweepPlot(const TDrawingRequest& request, const TSweepPlotData& plot, TPreparedOutputs& outputs) {
  try {
    const QByteArray bytes =
        SweepPlotBytes(plot, *request.plot, request.paper, {request.plot_width, request.plot_height});
    return OutputFailed(outputs.Prepare(PathBytes(*request.plot), View(bytes)));
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
}

}  // namespace zelvanor
