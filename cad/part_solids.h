#pragma once

// Each part as a solid of exact surfaces in the chamber's frame, mm: the
// sheet between the inside and the outside of its cone or cylinder, half
// the thickness either side of its mid-surface square to the sheet,
// revolved from its seam and cut by its end planes. Inside the plugin.

#include <string>
#include <vector>

#include <TopoDS_Solid.hxx>

#include "cad/solid_part.h"

namespace zelvanor {

struct TNamedSolid {
  std::string name;
  TopoDS_Solid solid;
};

// Raises std::runtime_error naming the part whose solid cannot be made.
std::vector<TNamedSolid> PartSolids(const std::vector<TSolidPart>& parts);

}  // namespace zelvanor
