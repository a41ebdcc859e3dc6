#include "parts/route_outputs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/number_text.h"
#include "parts/section_names.h"

namespace zelvanor {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Rings of points between a part's two edges at most this far apart, mm.
constexpr double kRingSpacing = 10;
// Square ends whose radii differ by less than this are one circle, mm.
constexpr double kSameCircle = 1e-3;

std::string Vector(TVec3 v) {
  return "[" + ShortestText(v.x) + ", " + ShortestText(v.y) + ", " + ShortestText(v.z) + "]";
}

std::string Points(const std::vector<TPoint>& points) {
  std::string text = "[";
  for (std::size_t i = 0; i < points.size(); ++i) {
    text += (i ? ", [" : "[") + ShortestText(points[i].x) + ", " + ShortestText(points[i].y) + "]";
  }
  return text + "]";
}

std::string Bend(int number) { return number ? std::to_string(number) : "null"; }

std::string Title(const TPieSegment& segment) {
  return SegmentName(segment.shape.section, segment.segment, segment.segments);
}

std::string PartJson(const TPieSegment& segment) {
  const TSectionShape& shape = segment.shape;
  std::string text = "    {\n";
  text += "      \"name\": \"" + Title(segment) + "\",\n";
  text += "      \"section\": \"" + SectionName(shape.section) + "\",\n";
  text += "      \"segment\": " + std::to_string(segment.segment) + ",\n";
  text += "      \"segments\": " + std::to_string(segment.segments) + ",\n";
  if (IsCylinder(shape)) {
    text += "      \"kind\": \"cylinder\",\n";
    text += "      \"half_angle\": 0,\n";
    text += "      \"radius\": " + ShortestText(shape.from_radius) + ",\n";
  } else {
    text += "      \"kind\": \"cone\",\n";
    text += "      \"half_angle\": " + ShortestText(HalfAngle(shape)) + ",\n";
    text += "      \"sweep\": " + ShortestText(360 * std::sin(HalfAngle(shape) * std::numbers::pi / 180)) + ",\n";
    text += "      \"widening\": " + std::string(shape.to_radius > shape.from_radius ? "true" : "false") + ",\n";
    text += "      \"apex\": " + Vector({0, 0, ApexAxial(shape)}) + ",\n";
  }
  text += "      \"port_side_bend\": " + Bend(segment.start_bend) + ",\n";
  text += "      \"far_side_bend\": " + Bend(segment.end_bend) + ",\n";
  text += "      \"port_side_edge\": " + Points(StartEdgePoints(segment)) + ",\n";
  text += "      \"far_side_edge\": " + Points(EndEdgePoints(segment)) + ",\n";
  const TRigidMotion& m = segment.placement;
  text += "      \"placement\": {\"x_axis\": " + Vector(m.x_axis) + ", \"y_axis\": " + Vector(m.y_axis) +
          ", \"z_axis\": " + Vector(m.z_axis) + ", \"origin\": " + Vector(m.origin) + "}\n";
  return text + "    }";
}

// One ring of mesh points around a part, by ascending azimuth in its rolled
// frame from the seam.
struct TRingVertex {
  double azimuth = 0;
  std::size_t vertex = 0;
};
using TRing = std::vector<TRingVertex>;

struct TMesh {
  std::vector<TVec3> vertices;
  std::vector<std::array<std::size_t, 3>> triangles;
};

double Wrapped(double azimuth) {
  const double a = std::fmod(azimuth, kTurn);
  return a < 0 ? a + kTurn : a;
}

// Points of the flat pattern, rolled up and placed; the last of an edge
// (azimuth 2 pi) is its first again, the seam.
TRing RollRing(TMesh& mesh, const TPieSegment& segment, const std::vector<double>& azimuths,
               const std::vector<TPoint>& flat) {
  TRing ring;
  for (std::size_t i = 0; i + 1 < flat.size(); ++i) {
    mesh.vertices.push_back(Apply(segment.placement, RollUp(segment.shape, flat[i])));
    ring.push_back({azimuths[i], mesh.vertices.size() - 1});
  }
  return ring;
}

// The joint's points, seen around the next part.
TRing CarriedRing(const TMesh& mesh, const TPieSegment& after, const TRing& before) {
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

void AddTriangle(TMesh& mesh, const TPieSegment& segment, std::size_t a, std::size_t b, std::size_t c) {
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
}

// Triangles between two rings, walking both by azimuth.
void Zip(TMesh& mesh, const TPieSegment& segment, const TRing& a, const TRing& b) {
  const auto azimuth = [](const TRing& ring, std::size_t i) { return i < ring.size() ? ring[i].azimuth : kTurn; };
  const auto vertex = [](const TRing& ring, std::size_t i) { return ring[i % ring.size()].vertex; };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size() || (i < a.size() && azimuth(a, i + 1) <= azimuth(b, j + 1))) {
      AddTriangle(mesh, segment, vertex(a, i), vertex(a, i + 1), vertex(b, j));
      ++i;
    } else {
      AddTriangle(mesh, segment, vertex(a, i), vertex(b, j + 1), vertex(b, j));
      ++j;
    }
  }
}

// Rings of flat points between the two edges, evenly around and along.
std::vector<TRing> InnerRings(TMesh& mesh, const TPieSegment& segment) {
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

void PutFloat(std::string& bytes, double value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(static_cast<float>(value));
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
}

}  // namespace

std::string GeometryJson(const TChamberModel& model) {
  const TPieChamber& chamber = GeometryChamber(model);
  const TRoute& route = model.options.route;
  std::string text = "{\n";
  text += "  \"units\": \"mm\",\n";
  text +=
      "  \"chamber_frame\": \"origin at the centre of the port, z along the header's axis towards the tailpipe, x "
      "towards the inside of the first bend when its roll is 0\",\n";
  text +=
      "  \"rolled_frame\": \"a part rolled up: z along its axis towards the tailpipe from where its section's "
      "port-side end would be, x through its seam; placement carries it into the chamber's frame (p -> x_axis p.x + "
      "y_axis p.y + z_axis p.z + origin)\",\n";
  text +=
      "  \"development\": \"the sheet's upper face is the outside. A cylinder's flat point (x, y) lies at azimuth x / "
      "radius from the seam and height y. A cone's flat point at distance rho from the origin (its apex) and angle "
      "theta lies at slant distance rho from the apex, at the azimuth theta / sin(half_angle) (2 pi less that for a "
      "widening cone) from the seam, radius rho sin(half_angle). The outline is the port-side edge, then the far-side "
      "edge reversed, closed by the two seam edges\",\n";
  text += "  \"route\": [";
  for (std::size_t j = 0; j < route.size(); ++j) {
    text += std::string(j ? ",\n" : "\n") + "    {\"bend\": " + std::to_string(j + 1) +
            ", \"position\": " + ShortestText(route[j].position) + ", \"angle\": " + ShortestText(route[j].angle) +
            ", \"roll\": " + ShortestText(route[j].roll) + "}";
  }
  text += route.empty() ? "],\n" : "\n  ],\n";
  text += "  \"joints\": [";
  for (std::size_t j = 0; j < chamber.joints.size(); ++j) {
    const TJoint& joint = chamber.joints[j];
    text += std::string(j ? ",\n" : "\n") + "    {\"bend\": " + std::to_string(joint.bend) +
            ", \"centre\": " + Vector(joint.centre) + ", \"axis_before\": " + Vector(joint.axis_before) +
            ", \"axis_after\": " + Vector(joint.axis_after) + "}";
  }
  text += chamber.joints.empty() ? "],\n" : "\n  ],\n";
  text += "  \"parts\": [\n";
  for (std::size_t i = 0; i < chamber.segments.size(); ++i) {
    text += PartJson(chamber.segments[i]) + (i + 1 < chamber.segments.size() ? ",\n" : "\n");
  }
  return text + "  ]\n}\n";
}

std::string MeshStl(const TChamberModel& model) {
  const TPieChamber& chamber = GeometryChamber(model);
  TMesh mesh;
  TRing previous_end;
  for (std::size_t s = 0; s < chamber.segments.size(); ++s) {
    const TPieSegment& segment = chamber.segments[s];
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
      if (s > 0) Zip(mesh, segment, previous_end, start);
    }
    std::vector<TRing> rings{start};
    for (TRing& ring : InnerRings(mesh, segment)) rings.push_back(std::move(ring));
    rings.push_back(RollRing(mesh, segment, segment.end_edge, EndEdgePoints(segment)));
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) Zip(mesh, segment, rings[k], rings[k + 1]);
    previous_end = rings.back();
  }

  std::string bytes = "Zelvanor bent chamber, mm";
  bytes.resize(80, ' ');
  const auto count = static_cast<std::uint32_t>(mesh.triangles.size());
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((count >> shift) & 0xff));
  for (const auto& triangle : mesh.triangles) {
    const TVec3 a = mesh.vertices[triangle[0]];
    const TVec3 normal = Cross(mesh.vertices[triangle[1]] - a, mesh.vertices[triangle[2]] - a);
    const double length = Norm(normal);
    const TVec3 unit = length > 0 ? (1 / length) * normal : TVec3{};
    for (const TVec3 v : {unit, mesh.vertices[triangle[0]], mesh.vertices[triangle[1]], mesh.vertices[triangle[2]]}) {
      PutFloat(bytes, v.x);
      PutFloat(bytes, v.y);
      PutFloat(bytes, v.z);
    }
    bytes.append(2, '\0');
  }
  return bytes;
}

}  // namespace zelvanor
