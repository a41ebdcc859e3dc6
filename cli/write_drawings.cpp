#include "cli/write_drawings.h"

#include "cli/exit_codes.h"
#include "drawing/chamber_parts.h"
#include "drawing/cut_list.h"
#include "drawing/drawing_error.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"
#include "report/output_target.h"

namespace zelvanor {

namespace {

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
    if (request.pdf) WritePdf(state, request.paper, *request.pdf, request.workshop);
    if (request.svg) WriteSvg(state, *request.svg);
    if (request.dxf) WriteDxf(state, *request.dxf);
    if (request.cut_list) WriteCutList(request, state);
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

}  // namespace zelvanor
