#pragma once

// The chamber's parts as solids of exact surfaces, in the chamber's frame,
// mm: each the sheet between the inside and the outside of its cone or
// cylinder, bounded by its two end planes (a square end or a joint's cut).
// The inside is the design's surface and the outside lies the thickness
// further out, square to the sheet, so that the mid-surface is the one the
// flat patterns are developed on and roll back up to.

#include <string>
#include <vector>

#include <TopoDS_Solid.hxx>

#include "parts/chamber_model.h"

namespace zelvanor {

struct TPartSolid {
  std::string name;  // as on the part: "Diffúzor 2/3"
  TopoDS_Solid solid;
};

// One solid for each segment of GeometryChamber(model), port to tailpipe.
// The model must hold its pie-cut chamber. Raises EDrawingError when the
// sheet has no thickness (a shell of none has no volume) or when a solid
// cannot be made.
std::vector<TPartSolid> ChamberSolids(const TChamberModel& model);

}  // namespace zelvanor
