#include "parts/route_outputs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/number_text.h"
#include "parts/rolled_surface.h"
#include "parts/section_names.h"

namespace zelvanor {

namespace {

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

void PutFloat(std::string& bytes, double value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(static_cast<float>(value));
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
}

// How far a float's rounding may move a vertex: half a float's spacing at
// the largest coordinate, along each axis.
double FloatRounding(const std::vector<TVec3>& vertices) {
  double largest = 0;
  for (const TVec3& v : vertices) largest = std::max({largest, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  const float wide = static_cast<float>(largest);
  const double spacing = static_cast<double>(std::nextafter(wide, INFINITY)) - static_cast<double>(wide);
  return std::sqrt(3.0) * spacing / 2;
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

std::string MeshStl(const TChamberModel& model, const TMeshLimits& limits) {
  const TRolledSurface mesh = RolledSurface(model, limits);
  // The header says how near the facets keep, floats and all: a reader of
  // the file alone learns when the triangles ran out before the chord did,
  // or a chamber metres long outgrew a float's precision. Rounded up, so
  // that the text never promises more than the file holds.
  const double off = mesh.chord_error + FloatRounding(mesh.vertices);
  std::string bytes = "Zelvanor chamber, mm, facets within ";
  bytes += off <= limits.chord ? ShortestText(limits.chord) : ShortestText(std::ceil(off * 1000) / 1000);
  bytes += " mm";
  if (mesh.chord_error > limits.chord) bytes += ", at most " + std::to_string(limits.triangles) + " triangles";
  bytes.resize(80, '\0');
  const auto count = static_cast<std::uint32_t>(mesh.triangles.size());
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((count >> shift) & 0xff));
  bytes.reserve(84 + 50 * mesh.triangles.size());
  // The normal of each facet as the file holds it, its corners in floats:
  // a reader that works it out again finds the same, even for a narrow
  // facet metres from the port.
  const auto stored = [&](std::size_t i) {
    const TVec3 v = mesh.vertices[i];
    return TVec3{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
  };
  for (const auto& triangle : mesh.triangles) {
    // Each facet starts at its widest corner, the one across its longest
    // edge: a reader that crosses the two edges from the first corner in
    // floats then crosses a needle's short side with a long one, not its two
    // long sides, which floats cannot tell apart.
    std::array<TVec3, 3> corner{stored(triangle[0]), stored(triangle[1]), stored(triangle[2])};
    const auto across = [&](int k) {
      const TVec3 side = corner[(k + 2) % 3] - corner[(k + 1) % 3];
      return Dot(side, side);
    };
    const int widest = across(0) >= across(1) ? (across(0) >= across(2) ? 0 : 2) : (across(1) >= across(2) ? 1 : 2);
    std::rotate(corner.begin(), corner.begin() + widest, corner.end());
    const auto [a, b, c] = corner;
    const TVec3 normal = Cross(b - a, c - a);
    const double length = Norm(normal);
    const TVec3 unit = length > 0 ? (1 / length) * normal : TVec3{};
    for (const TVec3 v : {unit, a, b, c}) {
      PutFloat(bytes, v.x);
      PutFloat(bytes, v.y);
      PutFloat(bytes, v.z);
    }
    bytes.append(2, '\0');
  }
  return bytes;
}

}  // namespace zelvanor
