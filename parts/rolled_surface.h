#pragma once

// The bent (or straight) chamber's surface as the mesh and the 3-D view show
// it, in the chamber's frame, mm: one ring of points on each edge of every
// part, at the same azimuths on both of its edges, so that each pair of
// neighbouring points spans a flat quad between two generators of the part's
// cone or cylinder, which holds it exactly along the axis.

#include <array>
#include <cstddef>
#include <vector>

#include "parts/chamber_model.h"

namespace zelvanor {

// The triangles of a step between two sections' end circles belong to no
// part.
inline constexpr int kStripPart = -1;

// How close the facets keep to the surface, mm, and how many triangles the
// mesh may have at most. A chamber that would need more within the chord
// gets coarser rings that stay within the triangles.
struct TMeshLimits {
  double chord = 0.05;
  std::size_t triangles = 1'000'000;
};

// Every ring has at least this many points, so that a ring's polygon keeps
// its circle's area within 0.05 % and a narrow end stays round.
inline constexpr int kLeastRingPoints = 128;

struct TRolledSurface {
  std::vector<TVec3> vertices;
  // Each turns counter-clockwise seen from outside the tube.
  std::vector<std::array<std::size_t, 3>> triangles;
  // Per triangle, its part in GeometryChamber(model).segments, or kStripPart.
  std::vector<int> triangle_part;
  // Per part, its two rings of vertices, the port-side edge's and the far
  // one's, each by ascending azimuth from the seam: the seam runs through
  // their first vertices. Neighbouring parts share the vertices of their
  // joint: a part's port-side ring is the far ring of the part before it.
  std::vector<std::vector<std::vector<std::size_t>>> part_rings;
  // Points on each ring.
  int ring_points = 0;
  // The largest distance of a facet from its part's surface, mm: within the
  // limits' chord unless the triangles ran out first.
  double chord_error = 0;
};

// Shows the model's GeometryChamber. Neighbouring parts share the points of
// their joint, a bend's cut or a square end, so the tube is closed along its
// length; where two sections' end circles differ (by a thick sheet's
// allowance) a flat step joins them on the same azimuths. The port and the
// tailpipe's end stay open. Raises EDrawingError naming the limit when the
// triangles leave no ring of at least three points.
TRolledSurface RolledSurface(const TChamberModel& model, const TMeshLimits& limits = {});

}  // namespace zelvanor
