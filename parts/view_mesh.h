#pragma once

// What a 3-D view draws of the chamber: the rolled-up surface of the mesh,
// each part with vertices of its own so that it takes its own shade, and the
// lines a builder looks for on it, in the chamber's frame, mm.

#include <cstdint>
#include <vector>

#include "parts/chamber_model.h"
#include "parts/rolled_surface.h"

namespace zelvanor {

enum class TLineKind {
  Seam,   // along a part, where its pattern is welded shut
  Joint,  // between two parts
  End,    // the port's circle and the tailpipe's end
};

struct TLineStrip {
  TLineKind kind = TLineKind::Seam;
  std::vector<std::uint32_t> points;  // into TViewMesh::positions
  bool closed = false;
};

struct TViewMesh {
  std::vector<TVec3> positions;
  // Unit, outwards: the part's own triangles around each vertex, by area.
  std::vector<TVec3> normals;
  // Three per triangle, counter-clockwise seen from outside.
  std::vector<std::uint32_t> indices;
  // Per vertex, its part in GeometryChamber(model).segments, or kStripPart.
  std::vector<int> vertex_part;
  int parts = 0;
  std::vector<TLineStrip> lines;
  TVec3 port;          // the centre of the port's circle
  TVec3 tailpipe_end;  // the centre of the tailpipe's end
};

TViewMesh ViewMesh(const TChamberModel& model);

}  // namespace zelvanor
