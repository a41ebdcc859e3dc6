#include "parts/view_mesh.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace zelvanor {

namespace {

// Vertices of the surface given again for each part that uses them.
class TPartVertices {
 public:
  TPartVertices(const TRolledSurface& surface, TViewMesh& mesh) : surface_(surface), mesh_(mesh) {}

  std::uint32_t Of(int part, std::size_t vertex) {
    const auto key = (static_cast<std::uint64_t>(part - kStripPart) << 32) | vertex;
    const auto [it, added] = index_.try_emplace(key, static_cast<std::uint32_t>(mesh_.positions.size()));
    if (added) {
      mesh_.positions.push_back(surface_.vertices[vertex]);
      mesh_.normals.push_back({});
      mesh_.vertex_part.push_back(part);
    }
    return it->second;
  }

 private:
  const TRolledSurface& surface_;
  TViewMesh& mesh_;
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
};

// Out from the axis, leaning back by the cone's slope.
TVec3 SurfaceNormal(const TPieSegment& segment, TVec3 point) {
  const TRigidMotion& m = segment.placement;
  const TVec3 from_origin = point - m.origin;
  const TVec3 radial = from_origin - Dot(from_origin, m.z_axis) * m.z_axis;
  const TSectionShape& shape = segment.shape;
  const double slope = (shape.to_radius - shape.from_radius) / shape.length;
  return (1 / Norm(radial)) * radial - slope * m.z_axis;
}

}  // namespace

TViewMesh ViewMesh(const TChamberModel& model) {
  const TRolledSurface surface = RolledSurface(model);
  if (surface.part_rings.empty()) throw std::logic_error("the chamber has no parts to show");
  TViewMesh mesh;
  mesh.parts = static_cast<int>(surface.part_rings.size());
  TPartVertices vertices(surface, mesh);
  for (std::size_t t = 0; t < surface.triangles.size(); ++t) {
    const int part = surface.triangle_part[t];
    std::array<std::uint32_t, 3> corner{};
    for (int k = 0; k < 3; ++k) corner[k] = vertices.Of(part, surface.triangles[t][k]);
    const TVec3 a = mesh.positions[corner[0]];
    // Twice the area, so that thin triangles count for little.
    const TVec3 normal = Cross(mesh.positions[corner[1]] - a, mesh.positions[corner[2]] - a);
    for (const std::uint32_t i : corner) {
      mesh.normals[i] = mesh.normals[i] + normal;
      mesh.indices.push_back(i);
    }
  }
  const std::vector<TPieSegment>& segments = GeometryChamber(model).segments;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const int part = mesh.vertex_part[i];
    // A part's own surface gives its normal exactly, however its edge's
    // points fall; a strip between sections has only its triangles.
    if (part != kStripPart)
      mesh.normals[i] = SurfaceNormal(segments[static_cast<std::size_t>(part)], mesh.positions[i]);
    const double length = Norm(mesh.normals[i]);
    if (length > 0) mesh.normals[i] = (1 / length) * mesh.normals[i];
  }

  const auto ring_line = [&](int part, const std::vector<std::size_t>& ring, TLineKind kind) {
    TLineStrip line{kind, {}, true};
    for (const std::size_t v : ring) line.points.push_back(vertices.Of(part, v));
    return line;
  };
  mesh.lines.push_back(ring_line(0, surface.part_rings.front().front(), TLineKind::End));
  for (int p = 0; p < mesh.parts; ++p) {
    const auto& rings = surface.part_rings[static_cast<std::size_t>(p)];
    TLineStrip seam{TLineKind::Seam, {}, false};
    for (const auto& ring : rings) seam.points.push_back(vertices.Of(p, ring.front()));
    mesh.lines.push_back(std::move(seam));
    mesh.lines.push_back(ring_line(p, rings.back(), p + 1 < mesh.parts ? TLineKind::Joint : TLineKind::End));
  }
  // The ends are square, centred on their parts' axes; a bent chamber's
  // points around them are not evenly spaced, so their mean would not do.
  mesh.port = Apply(segments.front().placement, {0, 0, 0});
  mesh.tailpipe_end = Apply(segments.back().placement, {0, 0, segments.back().shape.length});
  return mesh;
}

}  // namespace zelvanor
