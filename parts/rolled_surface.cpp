#include "parts/rolled_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
// Square ends whose radii differ by less than this share of the chord are
// one circle: the next section's first quads lean by the difference, which
// counts towards the chord. A step that fine would be slivers that a
// float's rounding turns about.
constexpr double kSameCircle = 0.8;
// Rounds of finer rings, when a bend's cuts crowd the carried points more
// than the first count allowed for.
constexpr int kRefinements = 8;

// A ring of mesh points around a part by ascending azimuth in its rolled
// frame from the seam.
struct TRingPoint {
  double azimuth = 0;
  std::size_t vertex = 0;
};
using TRing = std::vector<TRingPoint>;

// How a part meets the one before it.
enum class TJoin {
  Cut,         // a bend's cut or a piece's square cut: the same points
  SameCircle,  // a section's square end on the next one's: the same points
  Step,        // square ends a sheet's allowance apart: a flat step between
};

// How far a part's port-side ring may lie off its surface: the step to the
// section before it, when the two share a circle.
double StepBefore(const std::vector<TPieSegment>& segments, std::size_t s) {
  return std::fabs(segments[s - 1].shape.to_radius - segments[s].shape.from_radius);
}

TJoin JoinBefore(const std::vector<TPieSegment>& segments, std::size_t s, double chord) {
  if (segments[s].start) return TJoin::Cut;
  return StepBefore(segments, s) < kSameCircle * chord ? TJoin::SameCircle : TJoin::Step;
}

double Radius(const TSectionShape& shape, double axial) {
  return shape.from_radius + (shape.to_radius - shape.from_radius) * axial / shape.length;
}

// The points of an edge at the azimuths, on the part's own surface.
TRing EdgeRing(TRolledSurface& mesh, const TPieSegment& segment, const TRing& azimuths, bool start) {
  TRing ring;
  ring.reserve(azimuths.size());
  for (const TRingPoint& at : azimuths) {
    const double a = at.azimuth;
    const double axial = start ? StartAxial(segment, a) : EndAxial(segment, a);
    const double r = Radius(segment.shape, axial);
    mesh.vertices.push_back(Apply(segment.placement, {r * std::cos(a), r * std::sin(a), axial}));
    ring.push_back({a, mesh.vertices.size() - 1});
  }
  return ring;
}

// A joint's points seen around the part after it; the seam meets the seam.
TRing CarriedRing(const TPieSegment& before, const TPieSegment& after, const TRing& end) {
  TRing ring;
  ring.reserve(end.size());
  for (const TRingPoint& point : end) {
    double a = CarriedAzimuth(before, after, point.azimuth);
    if (a > kTurn - 1e-9) a = 0;
    ring.push_back({a, point.vertex});
  }
  std::sort(ring.begin(), ring.end(), [](const TRingPoint& a, const TRingPoint& b) { return a.azimuth < b.azimuth; });
  return ring;
}

// Quads between two rings whose points pair up in order, each split into
// two triangles. Within a part the pairs lie on one generator each, so a
// quad is flat and lies on the cone's or cylinder's chord.
void Strip(TRolledSurface& mesh, int part, const TRing& from, const TRing& to) {
  const std::size_t n = from.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    mesh.triangles.push_back({from[i].vertex, from[j].vertex, to[j].vertex});
    mesh.triangles.push_back({from[i].vertex, to[j].vertex, to[i].vertex});
    mesh.triangle_part.push_back(part);
    mesh.triangle_part.push_back(part);
  }
}

// The farthest a quad strays from the part's surface for its chord: the
// sagitta at its widest corner, taken square to the cone's side.
double Sagitta(const TPieSegment& segment, const TRing& start) {
  const TSectionShape& shape = segment.shape;
  const double slope = (shape.to_radius - shape.from_radius) / shape.length;
  const double square = 1 / std::sqrt(1 + slope * slope);
  const auto widest = [&](double a) {
    return std::max(Radius(shape, StartAxial(segment, a)), Radius(shape, EndAxial(segment, a)));
  };
  double worst = 0;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const bool last = i + 1 == start.size();
    const double a = start[i].azimuth;
    const double b = last ? start.front().azimuth + kTurn : start[i + 1].azimuth;
    const double r = std::max(widest(a), widest(last ? start.front().azimuth : b));
    worst = std::max(worst, r * (1 - std::cos((b - a) / 2)) * square);
  }
  return worst;
}

std::vector<std::size_t> RingVertices(const TRing& ring) {
  std::vector<std::size_t> vertices;
  vertices.reserve(ring.size());
  for (const TRingPoint& point : ring) vertices.push_back(point.vertex);
  return vertices;
}

struct TBuilt {
  TRolledSurface mesh;
  // The largest share of the chord that a part's sagitta takes of what its
  // lean leaves: finer rings are needed above 1.
  double crowding = 0;
};

// The port's ring has its points evenly around; every later ring is the
// one before it, carried through the joint.
TBuilt Build(const std::vector<TPieSegment>& segments, int points, double chord) {
  TBuilt built;
  TRolledSurface& mesh = built.mesh;
  mesh.ring_points = points;
  TRing previous_end;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const TPieSegment& segment = segments[s];
    TRing start;
    double lean = 0;
    if (s == 0) {
      TRing even;
      for (int i = 0; i < points; ++i) even.push_back({kTurn * i / points, 0});
      start = EdgeRing(mesh, segment, even, true);
    } else {
      switch (JoinBefore(segments, s, chord)) {
        case TJoin::Cut:
          start = CarriedRing(segments[s - 1], segment, previous_end);
          break;
        case TJoin::SameCircle:
          // A section's rolled frame is the one before it moved along the
          // axis: the azimuths hold.
          start = previous_end;
          lean = StepBefore(segments, s);
          break;
        case TJoin::Step:
          start = EdgeRing(mesh, segment, previous_end, true);
          Strip(mesh, kStripPart, previous_end, start);
          break;
      }
    }
    TRing end = EdgeRing(mesh, segment, start, false);
    Strip(mesh, static_cast<int>(s), start, end);
    // A ring taken over from a section a hair narrower or wider leans the
    // part's first quads off its surface by the difference.
    const double sagitta = Sagitta(segment, start);
    mesh.chord_error = std::max(mesh.chord_error, sagitta + lean);
    built.crowding = std::max(built.crowding, sagitta / (chord - lean));
    mesh.part_rings.push_back({RingVertices(start), RingVertices(end)});
    previous_end = std::move(end);
  }
  return built;
}

}  // namespace

TRolledSurface RolledSurface(const TChamberModel& model, const TMeshLimits& limits) {
  const std::vector<TPieSegment>& segments = GeometryChamber(model).segments;
  if (segments.empty()) return {};
  std::size_t strips = segments.size();
  double widest = 0;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (s > 0 && JoinBefore(segments, s, limits.chord) == TJoin::Step) ++strips;
    widest = std::max({widest, segments[s].shape.from_radius, segments[s].shape.to_radius});
  }
  const std::size_t most = limits.triangles / (2 * strips);
  if (most < 3) {
    throw EDrawingError("the chamber's mesh of " + std::to_string(strips) + " strips needs at least " +
                        std::to_string(6 * strips) + " triangles, more than its limit of " +
                        std::to_string(limits.triangles));
  }
  const int cap = static_cast<int>(std::min<std::size_t>(most, 1 << 24));
  // A chord of the widest circle within the tolerance.
  const double step = 2 * std::acos(std::max(-1.0, 1 - limits.chord / widest));
  int points = static_cast<int>(std::min<double>(cap, std::max<double>(kLeastRingPoints, std::ceil(kTurn / step))));
  TBuilt built = Build(segments, points, limits.chord);
  for (int round = 0; round < kRefinements && built.crowding > 1 && points < cap; ++round) {
    // The sagitta falls with the square of the count.
    const double finer = std::ceil(points * std::sqrt(built.crowding) * 1.01);
    points = static_cast<int>(std::min<double>(cap, std::max<double>(points + 1, finer)));
    built = Build(segments, points, limits.chord);
  }
  return std::move(built.mesh);
}

}  // namespace zelvanor
