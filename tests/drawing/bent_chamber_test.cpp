// zelvanor-cli's bent chamber end to end: the parts read back from
// --geometry and rolled up by the test's own development weld into the
// routed chamber, their surfaces are the straight chamber's cones as its DXF
// has them, and the --mesh STL is closed and lies on the rolled patterns.
// The routes refused are the cli suite's (tests/cli/bent_chamber_cli_test.cpp).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>

#include "tests/support/cli_process.h"
#include "tests/support/closed_form_design.h"
#include "tests/support/dxf_contents.h"
#include "tests/support/rolled_parts.h"
#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;
using namespace zelvanor::test;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

const char* const kSections[] = {"Header", "Diff\u00fazor", "Belly", "Konf\u00fazor", "Tailpipe"};

TSpace Space(const QJsonValue& value) {
  const QJsonArray a = value.toArray();
  return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble()};
}

std::vector<TFlat> Edge(const QJsonValue& value) {
  std::vector<TFlat> edge;
  for (const QJsonValue& p : value.toArray()) edge.push_back({p.toArray()[0].toDouble(), p.toArray()[1].toDouble()});
  return edge;
}

std::vector<TRolledPart> Parts(const std::string& json) {
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  std::vector<TRolledPart> parts;
  for (const QJsonValue& value : root["parts"].toArray()) {
    const QJsonObject o = value.toObject();
    TRolledPart part;
    part.name = o["name"].toString().toStdString();
    const std::string section = o["section"].toString().toStdString();
    part.section =
        static_cast<int>(std::find(std::begin(kSections), std::end(kSections), section) - std::begin(kSections));
    part.cone = o["kind"].toString() == "cone";
    part.radius = o["radius"].toDouble();
    part.half_angle = o["half_angle"].toDouble();
    part.apex = part.cone ? Space(o["apex"]).z : 0;
    part.widening = o["widening"].toBool();
    const QJsonObject m = o["placement"].toObject();
    part.placement = {Space(m["x_axis"]), Space(m["y_axis"]), Space(m["z_axis"]), Space(m["origin"])};
    part.start_edge = Edge(o["port_side_edge"]);
    part.end_edge = Edge(o["far_side_edge"]);
    part.start_bend = o["port_side_bend"].isNull() ? 0 : o["port_side_bend"].toInt();
    part.end_bend = o["far_side_bend"].isNull() ? 0 : o["far_side_bend"].toInt();
    parts.push_back(part);
  }
  return parts;
}

// The default design as the straight chamber's outputs show it: the shown
// diameters and lengths, and each cone's sector from the DXF's arcs.
struct TStraightChamber {
  double d[5] = {};  // the diameter of each cylinder section, mm
  double lengths[5] = {};
  struct TSector {
    double inner = 0, outer = 0, sweep = 0;
  } cones[5];
};

const TStraightChamber& Straight() {
  static const TStraightChamber chamber = [] {
    TStraightChamber c;
    const TProcessResult json = Cli({"--json"});
    const QJsonObject state = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()["state"].toObject();
    // The exact design, from the inputs by the closed forms.
    const QJsonObject inputs = state["inputs"].toObject();
    const auto input = [&](const char* name) { return static_cast<long double>(inputs[name].toString().toDouble()); };
    TDesignInputs in;
    in.ford = input("ford");
    in.szog = input("szog");
    in.seb = input("seb");
    in.d1 = input("d1");
    in.d3 = input("d3");
    in.d5 = input("d5");
    in.l1 = input("l1");
    in.l5 = input("l5");
    in.dsz = input("dsz");
    in.ksz = input("ksz");
    const TClosedFormDesign exact = ClosedFormDesign(in);
    c.d[0] = static_cast<double>(exact.D1);
    c.d[2] = static_cast<double>(exact.D3);
    c.d[4] = static_cast<double>(exact.D5);
    const long double lengths[] = {exact.L1, exact.diffuzor.length, exact.L3, exact.konfuzor.length, exact.L5};
    for (int i = 0; i < 5; ++i) c.lengths[i] = static_cast<double>(lengths[i]);
    const QTemporaryDir dir;
    const std::string dxf = dir.filePath("straight.dxf").toStdString();
    EXPECT_EQ(Cli({"--dxf", dxf}).exit_code, 0);
    // A cone's outline has two arcs about its apex, a cylinder's none; the
    // diffuser's sector is the larger.
    const TDxfContents contents = ReadDxf(dxf);
    std::vector<TStraightChamber::TSector> sectors;
    for (const TDxfPolyline* outline : PolylinesOn(contents, "CUT")) {
      const std::vector<TDxfArc> arcs = PolylineArcs(*outline);
      if (arcs.size() != 2) continue;
      const double sweep = std::fmod(arcs[0].angle2 - arcs[0].angle1 + 360, 360);
      sectors.push_back({std::min(arcs[0].radius, arcs[1].radius), std::max(arcs[0].radius, arcs[1].radius), sweep});
    }
    EXPECT_EQ(sectors.size(), 2u);
    if (sectors.size() == 2) {
      if (sectors[0].outer < sectors[1].outer) std::swap(sectors[0], sectors[1]);
      c.cones[1] = sectors[0];
      c.cones[3] = sectors[1];
    }
    return c;
  }();
  return chamber;
}

std::vector<double> SectionLengths() { return {std::begin(Straight().lengths), std::end(Straight().lengths)}; }

// Every part's surface is its section's on the sheet's mid-surface: a
// cylinder of the exact diameter plus the thickness, a cone of the sector's
// half-angle whose end circles lie at the sector's radii plus s / sin 2a (a
// the default design's input half-angle, 3.5 and 7 degrees); the section's
// first and last parts reach its two ends.
void ExpectSectionSurfaces(const std::vector<TRolledPart>& parts, double thickness) {
  const double input_half_angle[5] = {0, 3.5, 0, 7, 0};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const TRolledPart& part = parts[i];
    const double radius_from_axis = [&] {
      const TSpace p = Rolled(part, part.start_edge[part.start_edge.size() / 2]);
      return std::hypot(p.x, p.y);
    }();
    if (!part.cone) {
      EXPECT_NEAR(part.radius, (Straight().d[part.section] + thickness) / 2, 0.01) << part.name;
      EXPECT_NEAR(radius_from_axis, (Straight().d[part.section] + thickness) / 2, 0.01) << part.name;
      continue;
    }
    const auto& sector = Straight().cones[part.section];
    const double s = sector.sweep / 360;
    EXPECT_NEAR(std::sin(part.half_angle * kDegree), s, 1e-6) << part.name;
    // Pieces of one section meet at square cuts, with no bend either.
    const bool first = part.start_bend == 0 && (i == 0 || parts[i - 1].section != part.section);
    const bool last = part.end_bend == 0 && (i + 1 == parts.size() || parts[i + 1].section != part.section);
    const double grow = thickness / std::sin(2 * input_half_angle[part.section] * kDegree);
    const double from = (part.widening ? sector.inner : sector.outer) + grow;
    const double to = (part.widening ? sector.outer : sector.inner) + grow;
    const double apex_to_start = part.widening ? -part.apex : part.apex;
    EXPECT_NEAR(apex_to_start / std::sqrt(1 - s * s), from, 0.01) << part.name;
    if (first) {
      for (const TFlat& p : part.start_edge) EXPECT_NEAR(std::hypot(p.x, p.y), from, 0.01) << part.name;
    }
    if (last) {
      for (const TFlat& p : part.end_edge) EXPECT_NEAR(std::hypot(p.x, p.y), to, 0.01) << part.name;
    }
  }
}

// The flat point of a rolled point, by the inverse of the development; the
// second is the same point at the other side of the seam.
std::array<TFlat, 2> Unrolled(const TRolledPart& part, TSpace p) {
  double azimuth = std::atan2(p.y, p.x);
  if (azimuth < 0) azimuth += 2 * kPi;
  std::array<TFlat, 2> flats;
  for (int side = 0; side < 2; ++side) {
    const double a = side == 0 ? azimuth : (azimuth < kPi ? azimuth + 2 * kPi : azimuth - 2 * kPi);
    if (!part.cone) {
      flats[side] = {part.radius * a, p.z};
      continue;
    }
    const double s = std::sin(part.half_angle * kDegree);
    const double rho = std::fabs(p.z - part.apex) / std::cos(part.half_angle * kDegree);
    const double theta = (part.widening ? 2 * kPi - a : a) * s;
    flats[side] = {rho * std::cos(theta), rho * std::sin(theta)};
  }
  return flats;
}

double OffSurface(const TRolledPart& part, TSpace p) {
  const double r = std::hypot(p.x, p.y);
  if (!part.cone) return std::fabs(r - part.radius);
  const double along = part.widening ? p.z - part.apex : part.apex - p.z;
  return std::fabs(r - along * std::tan(part.half_angle * kDegree)) * std::cos(part.half_angle * kDegree);
}

double SegmentDistance(TFlat p, TFlat a, TFlat b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Inside the closed outline, or on it within `tolerance`.
bool InOutline(const std::vector<TFlat>& outline, TFlat p, double tolerance) {
  bool inside = false;
  double nearest = INFINITY;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const TFlat a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    nearest = std::min(nearest, SegmentDistance(p, a, b));
  }
  return inside || nearest <= tolerance;
}

struct TTriangle {
  std::array<std::array<float, 3>, 3> corners;
};

std::vector<TTriangle> ReadStl(const std::string& bytes) {
  std::vector<TTriangle> triangles;
  if (bytes.size() < 84) return triangles;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  if (bytes.size() != 84 + 50 * static_cast<std::size_t>(count)) return triangles;
  for (std::uint32_t i = 0; i < count; ++i) {
    TTriangle t;
    std::memcpy(t.corners.data(), bytes.data() + 84 + 50 * i + 12, 36);
    triangles.push_back(t);
  }
  return triangles;
}

void ExpectMeshOnThePatterns(const std::vector<TTriangle>& triangles, const std::vector<TRolledPart>& parts,
                             const std::vector<TRouteBend>& route, double thickness) {
  ASSERT_FALSE(triangles.empty());
  // Closed: every edge of two triangles, but for the port's and the
  // tailpipe end's circles.
  std::map<std::array<float, 6>, int> edges;
  for (const TTriangle& t : triangles) {
    for (int k = 0; k < 3; ++k) {
      auto a = t.corners[k], b = t.corners[(k + 1) % 3];
      if (b < a) std::swap(a, b);
      ++edges[{a[0], a[1], a[2], b[0], b[1], b[2]}];
    }
  }
  const TExpectedRoute expected = ExpectedRoute(route);
  double length = 0;
  for (const double l : SectionLengths()) length += std::max(l, 0.0);
  const TSpace tail = CentrelinePoint(route, expected, length);
  const double tail_radius = (Straight().d[4] + thickness) / 2;
  const double port_radius = (Straight().d[0] + thickness) / 2;
  int open = 0;
  for (const auto& [edge, count] : edges) {
    if (count == 2) continue;
    ASSERT_EQ(count, 1) << "an edge of " << count << " triangles";
    ++open;
    const TSpace a{edge[0], edge[1], edge[2]};
    const bool at_port = std::fabs(a.z) < 1e-3 && std::fabs(std::hypot(a.x, a.y) - port_radius) < 1e-3;
    const bool at_tail = std::fabs(Distance(a, tail) - tail_radius) < 1e-3;
    EXPECT_TRUE(at_port || at_tail) << "an open edge at " << a.x << " " << a.y << " " << a.z;
  }
  EXPECT_GT(open, 0);
  // Each corner lies on some part's rolled surface, inside its flat outline.
  std::vector<std::vector<TFlat>> outlines;
  for (const TRolledPart& part : parts) {
    std::vector<TFlat> outline = part.start_edge;
    outline.insert(outline.end(), part.end_edge.rbegin(), part.end_edge.rend());
    outlines.push_back(outline);
  }
  std::map<std::array<float, 3>, bool> corners;
  for (const TTriangle& t : triangles) {
    for (const auto& c : t.corners) corners[c] = true;
  }
  int astray = 0;
  for (const auto& [c, unused] : corners) {
    bool on = false;
    for (std::size_t i = 0; i < parts.size() && !on; ++i) {
      const auto& m = parts[i].placement;
      const TSpace d{c[0] - m[3].x, c[1] - m[3].y, c[2] - m[3].z};
      const auto dot = [](TSpace a, TSpace b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
      const TSpace rolled{dot(d, m[0]), dot(d, m[1]), dot(d, m[2])};
      if (OffSurface(parts[i], rolled) > 0.01) continue;
      for (const TFlat& flat : Unrolled(parts[i], rolled)) on = on || InOutline(outlines[i], flat, 0.01);
    }
    astray += !on;
  }
  EXPECT_EQ(astray, 0) << "of " << corners.size() << " mesh points";
}

// Every end edge, a bend's cut or a square end, stays within 0.01 mm of the
// true curve: the plane of the cut (square to the axis, or bisecting the
// route's axes at the bend) through the edge's corners, on the part's own
// cone or cylinder.
void ExpectCutCurvesWithinTheirTolerance(const std::vector<TRolledPart>& parts, const std::vector<TRouteBend>& route) {
  const TExpectedRoute expected = ExpectedRoute(route);
  const auto normal = [&](const TRolledPart& part, int bend) {
    if (bend == 0) return TSpace{0, 0, 1};
    const auto b = static_cast<std::size_t>(bend);
    return RolledDirection(part, CutNormal(expected.axes[b - 1], expected.axes[b]));
  };
  double worst = 0;
  for (const TRolledPart& part : parts) {
    for (const auto& [edge, bend] : {std::pair{&part.start_edge, part.start_bend}, std::pair{&part.end_edge, part.end_bend}}) {
      const double error = LargestChordError(part, *edge, normal(part, bend));
      EXPECT_LE(error, 0.01) << part.name << (edge == &part.start_edge ? ", port-side edge" : ", far-side edge");
      worst = std::max(worst, error);
    }
  }
  testing::Test::RecordProperty("largest_chord_error_mm", std::to_string(worst));
}

struct TBentCase {
  const char* name;
  std::vector<TRouteBend> route;
  const char* seam_side = "inside";
  double thickness = 0;
};

void PrintTo(const TBentCase& c, std::ostream* os) { *os << c.name; }

std::string BendText(const TRouteBend& b) {
  std::ostringstream out;
  out.precision(17);
  out << b.position << ":" << b.angle << ":" << b.roll;
  return out.str();
}

class BentChamberFiles : public testing::TestWithParam<TBentCase> {};

TEST_P(BentChamberFiles, WeldIntoTheRoutedChamber) {
  const QTemporaryDir dir;
  const std::string geometry = dir.filePath("chamber.json").toStdString();
  const std::string mesh = dir.filePath("chamber.stl").toStdString();
  std::vector<std::string> arguments{"--geometry",  geometry,
                                     "--mesh",      mesh,
                                     "--seam-side", GetParam().seam_side,
                                     "--sheet",     std::to_string(GetParam().thickness)};
  for (const TRouteBend& bend : GetParam().route) {
    arguments.push_back("--bend");
    arguments.push_back(BendText(bend));
  }
  const TProcessResult run = Cli(arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<TRolledPart> parts = Parts(ReadWholeFile(geometry));
  ASSERT_EQ(parts.size(), 5 + GetParam().route.size());
  for (const std::string& problem : ChamberProblems(parts, GetParam().route, SectionLengths()))
    ADD_FAILURE() << problem;
  ExpectSectionSurfaces(parts, GetParam().thickness);
  ExpectMeshOnThePatterns(ReadStl(ReadWholeFile(mesh)), parts, GetParam().route, GetParam().thickness);
  ExpectCutCurvesWithinTheirTolerance(parts, GetParam().route);
}

const TBentCase kBentCases[] = {
    {"straight", {}},
    {"planar", {{150, 45, 0}, {500, 20, 0}, {800, 30, 0}}},
    {"moped_rolled", {{100, 30, 0}, {200, 30, 0}, {420, 13, 90}, {520, 13, 0}, {620, 14, 0}}},
    {"rolled_seam_top", {{120, 25, 0}, {700, 35, -90}, {1250, 20, 45}}, "top"},
    {"many_small_bends",
     {{310, 4, 0},
      {340, 4, 15},
      {370, 4, 30},
      {400, 4, 45},
      {430, 4, 60},
      {460, 4, 75},
      {490, 4, 90},
      {520, 4, 0},
      {550, 4, 0},
      {580, 4, 0},
      {610, 4, 0},
      {640, 4, 0}}},
    {"one_large_bend", {{800, 100, 0}}, "outside"},
    {"five_bends", {{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}}},
    {"ten_bends",
     {{60, 20, 0},
      {150, 30, 45},
      {240, 25, 0},
      {420, 13, 90},
      {560, 15, 0},
      {750, 25, -30},
      {900, 20, 0},
      {1050, 20, 45},
      {1200, 15, 0},
      {1300, 20, 0}}},
    {"near_a_boundary", {{304, 10, 0}, {1176, 12, 180}}},
    {"rolled_on_a_1_5_mm_sheet",
     {{100, 30, 0}, {200, 30, 0}, {420, 13, 90}, {520, 13, 0}, {1100, 25, 45}},
     "inside",
     1.5},
};

INSTANTIATE_TEST_SUITE_P(Routes, BentChamberFiles, testing::ValuesIn(kBentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BentChamberFiles, RouteFileGivesWhatTheBendsGive) {
  const QTemporaryDir dir;
  const std::string route = dir.filePath("route.txt").toStdString();
  std::ofstream(route) << "# two in the header, one rolled in the diffuser\n100:30\n200:30 # second\n\n420:13:90\n";
  const std::string from_file = dir.filePath("file.json").toStdString();
  const std::string from_bends = dir.filePath("bends.json").toStdString();
  ASSERT_EQ(Cli({"--route", route, "--geometry", from_file}).exit_code, 0);
  ASSERT_EQ(Cli({"--bend", "100:30", "--bend", "200:30:0", "--bend", "420:13:90", "--geometry", from_bends}).exit_code,
            0);
  EXPECT_EQ(ReadWholeFile(from_file), ReadWholeFile(from_bends));
}

TEST(BentChamberFiles, CutListListsTheSegments) {
  const TProcessResult run = Cli({"--bend", "100:30", "--bend", "200:30", "--bend", "420:13:90", "--cut-list", "-"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  for (const char* name :
       {"\nHeader 1/3,", "\nHeader 3/3,", "\nDiff\u00fazor 1/2,", "\nDiff\u00fazor 2/2,", "\nBelly,"}) {
    EXPECT_NE(run.out.find(name), std::string::npos) << name << " in\n" << run.out;
  }
}

// The cutting files carry the outlines that weld up: each CUT polyline of
// the DXF, and each part's page of the PDF, is the part the geometry
// describes (its port-side edge, then its far-side edge reversed), only
// moved onto the sheet.
TEST(BentChamberFiles, DrawingsCarryTheRolledOutlines) {
  const QTemporaryDir dir;
  const std::string geometry = dir.filePath("g.json").toStdString();
  const std::string dxf = dir.filePath("g.dxf").toStdString();
  const std::string pdf = dir.filePath("g.pdf").toStdString();
  const TProcessResult run = Cli({"--bend", "100:30", "--bend", "200:30", "--bend", "420:13:90", "--geometry", geometry,
                                  "--dxf", dxf, "--pdf", pdf});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const QJsonArray parts =
      QJsonDocument::fromJson(QByteArray::fromStdString(ReadWholeFile(geometry))).object()["parts"].toArray();
  const TDxfContents contents = ReadDxf(dxf);
  const std::vector<const TDxfPolyline*> cuts = PolylinesOn(contents, "CUT");
  ASSERT_EQ(cuts.size(), static_cast<std::size_t>(parts.size()));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QJsonObject part = parts[i].toObject();
    std::vector<std::pair<double, double>> outline;
    for (const QJsonValue point : part["port_side_edge"].toArray()) {
      outline.push_back({point[0].toDouble(), point[1].toDouble()});
    }
    const QJsonArray far = part["far_side_edge"].toArray();
    for (qsizetype k = far.size() - 1; k >= 0; --k) outline.push_back({far[k][0].toDouble(), far[k][1].toDouble()});
    const std::vector<TDxfVertex>& vertices = cuts[static_cast<std::size_t>(i)]->vertices;
    const std::string name = part["name"].toString().toStdString();
    ASSERT_EQ(vertices.size(), outline.size()) << name;
    const double dx = vertices[0].x - outline[0].first;
    const double dy = vertices[0].y - outline[0].second;
    for (std::size_t k = 0; k < outline.size(); ++k) {
      EXPECT_NEAR(vertices[k].x - outline[k].first, dx, 1e-6) << name << " corner " << k;
      EXPECT_NEAR(vertices[k].y - outline[k].second, dy, 1e-6) << name << " corner " << k;
      EXPECT_EQ(vertices[k].bulge, 0) << name << " corner " << k;
    }
  }
  const TProcessResult text = RunProcess(PDFTOTEXT, {"-enc", "UTF-8", pdf, "-"});
  for (const QJsonValue part : parts) {
    const std::string title = part["name"].toString().toStdString() + " \u2014 true scale";
    EXPECT_NE(text.out.find(title), std::string::npos) << title;
  }
}

// The corners of a convex hull, counter-clockwise.
std::vector<TFlat> Hull(std::vector<TFlat> points) {
  std::sort(points.begin(), points.end(), [](TFlat a, TFlat b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto turn = [](TFlat o, TFlat a, TFlat b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<TFlat> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t base = hull.size();
    for (const TFlat& p : points) {
      while (hull.size() >= base + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

// Some turn puts the points in a box of width x height: every twentieth of
// a degree, and every turn that lays an edge of their hull along an axis.
bool FitsSomeTurn(const std::vector<TFlat>& points, double width, double height) {
  std::vector<double> turns;
  for (int step = 0; step < 180 * 20; ++step) turns.push_back(step / 20.0 * kDegree);
  const std::vector<TFlat> hull = Hull(points);
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const TFlat a = hull[i], b = hull[(i + 1) % hull.size()];
    turns.push_back(-std::atan2(b.y - a.y, b.x - a.x));
    turns.push_back(turns.back() + kPi / 2);
  }
  for (const double t : turns) {
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const TFlat& p : points) {
      const double x = std::cos(t) * p.x - std::sin(t) * p.y;
      const double y = std::sin(t) * p.x + std::cos(t) * p.y;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 - x0 <= width + 1e-6 && y1 - y0 <= height + 1e-6) return true;
  }
  return false;
}

struct TPieceCase {
  const char* name;
  std::vector<TRouteBend> route;
  double width, height;
  double thickness, seam;
};

void PrintTo(const TPieceCase& c, std::ostream* os) { *os << c.name; }

class BentChamberPieces : public testing::TestWithParam<TPieceCase> {};

// Segments too large for --max-part come in pieces that fit, cut square to
// the axis, that still weld into the routed chamber.
TEST_P(BentChamberPieces, FitAndWeldIntoTheRoutedChamber) {
  const TPieceCase& c = GetParam();
  const QTemporaryDir dir;
  const std::string geometry = dir.filePath("g.json").toStdString();
  const std::string mesh = dir.filePath("m.stl").toStdString();
  const std::string dxf = dir.filePath("c.dxf").toStdString();
  std::ostringstream size;
  size << c.width << "x" << c.height;
  std::vector<std::string> arguments{"--geometry", geometry,
                                     "--mesh",     mesh,
                                     "--dxf",      dxf,
                                     "--max-part", size.str(),
                                     "--sheet",    std::to_string(c.thickness),
                                     "--seam",     std::to_string(c.seam)};
  for (const TRouteBend& bend : c.route) {
    arguments.push_back("--bend");
    arguments.push_back(BendText(bend));
  }
  const TProcessResult run = Cli(arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<TRolledPart> parts = Parts(ReadWholeFile(geometry));

  const TDxfContents contents = ReadDxf(dxf);
  const std::vector<const TDxfPolyline*> cuts = PolylinesOn(contents, "CUT");
  ASSERT_EQ(cuts.size(), parts.size());
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    std::vector<TFlat> points;
    for (const TDxfVertex& v : cuts[i]->vertices) points.push_back({v.x, v.y});
    EXPECT_TRUE(FitsSomeTurn(points, c.width, c.height)) << parts[i].name;
  }

  for (const std::string& problem : ChamberProblems(parts, c.route, SectionLengths())) ADD_FAILURE() << problem;
  ExpectCutCurvesWithinTheirTolerance(parts, c.route);
  ExpectSectionSurfaces(parts, c.thickness);
  ExpectMeshOnThePatterns(ReadStl(ReadWholeFile(mesh)), parts, c.route, c.thickness);

  // The pieces between two bends (or a bend and a section's end) share the
  // segment's centreline length equally, and each section's parts are
  // numbered 1/n .. n/n.
  const TExpectedRoute expected = ExpectedRoute(c.route);
  std::vector<double> section_start{0};
  for (const double l : SectionLengths()) section_start.push_back(section_start.back() + l);
  int split_segments = 0;
  for (std::size_t i = 0; i < parts.size();) {
    const double from = parts[i].start_bend ? c.route[parts[i].start_bend - 1].position
                                            : section_start[parts[i].section];
    TSpace at = parts[i].start_bend ? expected.centres[parts[i].start_bend - 1]
                                    : CircleCentre(PlacedEdge(parts[i], parts[i].start_edge));
    std::vector<double> lengths;
    std::size_t k = i;
    for (;; ++k) {
      const TRolledPart& piece = parts[k];
      const bool square_end = piece.end_bend == 0 && k + 1 < parts.size() && parts[k + 1].section == piece.section;
      const TSpace to = piece.end_bend ? expected.centres[piece.end_bend - 1]
                                       : CircleCentre(PlacedEdge(piece, piece.end_edge));
      lengths.push_back(Distance(at, to));
      at = to;
      if (!square_end) break;
    }
    const double to = parts[k].end_bend ? c.route[parts[k].end_bend - 1].position : section_start[parts[k].section + 1];
    double sum = 0;
    for (const double l : lengths) sum += l;
    EXPECT_NEAR(sum, to - from, 0.1) << parts[i].name << " .. " << parts[k].name;
    for (const double l : lengths) EXPECT_NEAR(l, lengths[0], 0.05) << parts[i].name << " .. " << parts[k].name;
    split_segments += lengths.size() > 1;
    i = k + 1;
  }
  EXPECT_GT(split_segments, 0);
  for (std::size_t i = 0; i < parts.size();) {
    std::size_t end = i;
    while (end < parts.size() && parts[end].section == parts[i].section) ++end;
    const std::size_t n = end - i;
    for (std::size_t k = i; k < end; ++k) {
      const std::string want = std::string(kSections[parts[i].section]) +
                               (n == 1 ? "" : " " + std::to_string(k - i + 1) + "/" + std::to_string(n));
      EXPECT_EQ(parts[k].name, want);
    }
    i = end;
  }
}

const std::vector<TRouteBend> kMoped{{100, 30, 0}, {200, 30, 0}, {400, 13.33, 90}, {500, 13.33, 0}, {600, 13.34, 0}};

const TPieceCase kPieceCases[] = {
    {"moped_240x80", kMoped, 240, 80, 0, 0},
    {"moped_260x60_with_sheet_and_seam", kMoped, 260, 60, 1.5, 5},
    {"one_large_bend_250x120", {{800, 100, 0}}, 250, 120, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Routes, BentChamberPieces, testing::ValuesIn(kPieceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
