#pragma once

// The bent (or straight) chamber's surface as the mesh and the 3-D view show
// it: each part's flat pattern, its outline and rings of points between its
// two edges, rolled back up and placed in the chamber's frame, mm.

#include <array>
#include <cstddef>
#include <vector>

#include "parts/chamber_model.h"

namespace zelvanor {

// The triangles between two sections' end circles belong to no part.
inline constexpr int kStripPart = -1;

struct TRolledSurface {
  std::vector<TVec3> vertices;
  // Each turns counter-clockwise seen from outside the tube.
  std::vector<std::array<std::size_t, 3>> triangles;
  // Per triangle, its part in GeometryChamber(model).segments, or kStripPart.
  std::vector<int> triangle_part;
  // Per part, its rings of vertices from the port-side edge to the far one,
  // each by ascending azimuth from the seam: the seam runs through their
  // first vertices. Neighbouring parts share the vertices of their joint, so
  // a part's first ring may be the one before it's last.
  std::vector<std::vector<std::vector<std::size_t>>> part_rings;
};

// Shows the model's GeometryChamber. Neighbouring parts share the points of
// their joint, so the tube is closed along its length; sections meet through
// a strip between their end circles (they differ by the sheet's allowance).
// The port and the tailpipe's end stay open.
TRolledSurface RolledSurface(const TChamberModel& model);

}  // namespace zelvanor
