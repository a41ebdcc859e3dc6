#include "parts/rolled_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Rings of points between a part's two edges at most this far apart, mm.
constexpr double kRingSpacing = 10;
// Square ends whose radii differ by less than this are one circle, mm.
constexpr double kSameCircle = 1e-3;

// One ring of mesh points around a part, by ascending azimuth in its rolled
// frame from the seam.
struct TRingVertex {
  double azimuth = 0;
  std::size_t vertex = 0;
};
using TRing = std::vector<TRingVertex>;

double Wrapped(double azimuth) {
  const double a = std::fmod(azimuth, kTurn);
  return a < 0 ? a + kTurn : a;
}

// Points of the flat pattern, rolled up and placed; the last of an edge
// (azimuth 2 pi) is its first again, the seam.
TRing RollRing(TRolledSurface& mesh, const TPieSegment& segment, const std::vector<double>& azimuths,
               const std::vector<TPoint>& flat) {
  TRing ring;
  for (std::size_t i = 0; i + 1 < flat.size(); ++i) {
    mesh.vertices.push_back(Apply(segment.placement, RollUp(segment.shape, flat[i])));
    ring.push_back({azimuths[i], mesh.vertices.size() - 1});
  }
  return ring;
}

// The joint's points, seen around the next part.
TRing CarriedRing(const TRolledSurface& mesh, const TPieSegment& after, const TRing& before) {
  const TRigidMotion into = Inverse(after.placement);
  TRing ring;
  for (const TRingVertex& point : before) {
    const TVec3 p = Apply(into, mesh.vertices[point.vertex]);
    double a = Wrapped(std::atan2(p.y, p.x));
    if (a > kTurn - 1e-9) a = 0;
    ring.push_back({a, point.vertex});
  }
  std::sort(ring.begin(), ring.end(), [](const TRingVertex& a, const TRingVertex& b) { return a.azimuth < b.azimuth; });
  return ring;
}

void AddTriangle(TRolledSurface& mesh, const TPieSegment& segment, int part, std::size_t a, std::size_t b,
                 std::size_t c) {
  const TVec3 pa = mesh.vertices[a];
  const TVec3 normal = Cross(mesh.vertices[b] - pa, mesh.vertices[c] - pa);
  // Outwards, away from the part's axis.
  const TVec3 from_origin = (1.0 / 3) * (pa + mesh.vertices[b] + mesh.vertices[c]) - segment.placement.origin;
  const TVec3 out = from_origin - Dot(from_origin, segment.placement.z_axis) * segment.placement.z_axis;
  if (Dot(normal, out) < 0) {
    mesh.triangles.push_back({a, c, b});
  } else {
    mesh.triangles.push_back({a, b, c});
  }
  mesh.triangle_part.push_back(part);
}

// Triangles between two rings, walking both by azimuth.
void Zip(TRolledSurface& mesh, const TPieSegment& segment, int part, const TRing& a, const TRing& b) {
  const auto azimuth = [](const TRing& ring, std::size_t i) { return i < ring.size() ? ring[i].azimuth : kTurn; };
  const auto vertex = [](const TRing& ring, std::size_t i) { return ring[i % ring.size()].vertex; };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size() || (i < a.size() && azimuth(a, i + 1) <= azimuth(b, j + 1))) {
      AddTriangle(mesh, segment, part, vertex(a, i), vertex(a, i + 1), vertex(b, j));
      ++i;
    } else {
      AddTriangle(mesh, segment, part, vertex(a, i), vertex(b, j + 1), vertex(b, j));
      ++j;
    }
  }
}

// Rings of flat points between the two edges, evenly around and along.
std::vector<TRing> InnerRings(TRolledSurface& mesh, const TPieSegment& segment) {
  double longest = 0;
  double widest = std::max(segment.shape.from_radius, segment.shape.to_radius);
  constexpr int kAround = 64;
  for (int i = 0; i < kAround; ++i) {
    const double a = kTurn * i / kAround;
    longest = std::max(longest, EndAxial(segment, a) - StartAxial(segment, a));
  }
  const int rings = static_cast<int>(std::ceil(longest / kRingSpacing));
  const int around =
      std::clamp(static_cast<int>(std::ceil(kTurn / std::acos(1 - kOutlineTolerance / widest))), 24, 720);
  std::vector<TRing> inner;
  for (int k = 1; k < rings; ++k) {
    const double t = static_cast<double>(k) / rings;
    TRing ring;
    for (int i = 0; i < around; ++i) {
      const double a = kTurn * i / around;
      const double z = (1 - t) * StartAxial(segment, a) + t * EndAxial(segment, a);
      mesh.vertices.push_back(Apply(segment.placement, RollUp(segment.shape, FlatPoint(segment.shape, a, z))));
      ring.push_back({a, mesh.vertices.size() - 1});
    }
    inner.push_back(ring);
  }
  return inner;
}

std::vector<std::size_t> RingVertices(const TRing& ring) {
  std::vector<std::size_t> vertices;
  for (const TRingVertex& point : ring) vertices.push_back(point.vertex);
  return vertices;
}

}  // namespace

TRolledSurface RolledSurface(const TChamberModel& model) {
  const TPieChamber& chamber = GeometryChamber(model);
  TRolledSurface mesh;
  TRing previous_end;
  for (std::size_t s = 0; s < chamber.segments.size(); ++s) {
    const TPieSegment& segment = chamber.segments[s];
    const int part = static_cast<int>(s);
    TRing start;
    // Sections that meet on one circle (they do, but for a thick sheet's
    // cone) share its points: a zip between rings a hair apart would give
    // triangles of no area.
    const bool same_circle =
        s > 0 && std::fabs(chamber.segments[s - 1].shape.to_radius - segment.shape.from_radius) < kSameCircle;
    if (segment.start || same_circle) {
      start = CarriedRing(mesh, segment, previous_end);
    } else {
      start = RollRing(mesh, segment, segment.start_edge, StartEdgePoints(segment));
      if (s > 0) Zip(mesh, segment, kStripPart, previous_end, start);
    }
    std::vector<TRing> rings{start};
    for (TRing& ring : InnerRings(mesh, segment)) rings.push_back(std::move(ring));
    rings.push_back(RollRing(mesh, segment, segment.end_edge, EndEdgePoints(segment)));
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) Zip(mesh, segment, part, rings[k], rings[k + 1]);
    previous_end = rings.back();
    std::vector<std::vector<std::size_t>> part_rings;
    for (const TRing& ring : rings) part_rings.push_back(RingVertices(ring));
    mesh.part_rings.push_back(std::move(part_rings));
  }
  return mesh;
}

}  // namespace zelvanor
