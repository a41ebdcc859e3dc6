#include "cli/write_drawings.h"

#include "cli/exit_codes.h"
#include "drawing/write_dxf.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/errors.h"

namespace zelvanor {

int WriteDrawings(const TDrawingRequest& request, const TDesignState& state) {
  try {
    if (request.pdf) WritePdf(state, request.paper, *request.pdf);
    if (request.svg) WriteSvg(state, request.workshop, *request.svg);
    if (request.dxf) WriteDxf(state, request.workshop, *request.dxf);
  } catch (const Exception& failure) {
    PrintFailure(failure.Message());
    return kExitFileError;
  }
  return kExitSuccess;
}

}  // namespace zelvanor
