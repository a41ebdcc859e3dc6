#pragma once

// The chamber as a STEP file (AP214, mm) for a CAD program or a tube laser:
// one named solid per part, made by cad/chamber_solids.h.

#include <string>

#include "parts/chamber_model.h"

namespace zelvanor {

// The whole file, made in memory. Its header's time stamp is the one
// SOURCE_DATE_EPOCH gives, else the epoch itself, so that one design and one
// set of options always give the same bytes. Raises EDrawingError as
// ChamberSolids does, or when the file cannot be made.
std::string ChamberStep(const TChamberModel& model);

}  // namespace zelvanor
