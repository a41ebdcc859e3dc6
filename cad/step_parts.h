#pragma once

// The chamber as a STEP file (AP214, mm) for a CAD program or a tube laser:
// one named solid per part of GeometryChamber(model), the sheet between the
// inside of its cone or cylinder (the design's) and the surface the
// thickness further out, square to the sheet, bounded by its end planes.
// The mid-surface between them is the one the flat patterns are developed
// on and roll back up to.
//
// Open CASCADE takes longer to load than a whole drawing takes to make, so
// it lives in a plugin beside the drawing program that is loaded only for a
// STEP file.

#include <string>
#include <vector>

#include "cad/solid_part.h"
#include "cad/step_plugin.h"
#include "parts/chamber_model.h"

namespace zelvanor {

// The model's parts, port to tailpipe. The model must hold its pie-cut
// chamber. Raises EDrawingError when the sheet has no thickness: a shell of
// none has no volume.
std::vector<TSolidPart> SolidParts(const TChamberModel& model);

// The whole file, made in memory by the plugin at `plugin`. Its header's time stamp is
// the one SOURCE_DATE_EPOCH gives, else the epoch itself, so that one design
// and one set of options always give the same bytes. Raises EDrawingError as
// SolidParts does, when the plugin cannot be loaded, or when the file cannot
// be made.
std::string ChamberStep(const TChamberModel& model, const std::string& plugin);

}  // namespace zelvanor
