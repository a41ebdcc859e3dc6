// The STL of the chamber's surface, read back by this test's own reader and
// by admesh: a tube closed along its length and open only at the port and
// the tailpipe's end, wound one way with outward normals, within the
// header's chord of the sections' true surfaces, enclosing the chamber's
// volume wherever it stands, and bounded for any design.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <string>

#include "parts/chamber_model.h"
#include "parts/drawing_error.h"
#include "parts/route_outputs.h"
#include "tests/parts/five_bends.h"
#include "tests/support/design_for.h"
#include "tests/support/rolled_parts.h"
#include "tests/support/run_process.h"
#include "tests/support/section_forms.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;
using test::TSpace;

namespace {

constexpr double kPi = std::numbers::pi;
// What the mesh promises by default: facets this near the surface, mm.
constexpr double kChord = 0.05;

TSpace Add(TSpace a, TSpace b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TSpace Sub(TSpace a, TSpace b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TSpace Scale(double s, TSpace a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(TSpace a, TSpace b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
TSpace Cross(TSpace a, TSpace b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(TSpace a) { return std::sqrt(Dot(a, a)); }

// A binary STL as its format lays it out: 80 bytes of header, a count, and
// per facet a normal, three corners (little-endian floats) and two bytes.
struct TFacet {
  std::array<float, 3> normal{};
  std::array<std::array<float, 3>, 3> corners{};
};

struct TStl {
  std::string header;
  std::vector<TFacet> facets;
};

std::optional<TStl> ReadStl(const std::string& bytes) {
  if (bytes.size() < 84) return std::nullopt;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  if (bytes.size() != 84 + 50 * static_cast<std::size_t>(count)) return std::nullopt;
  TStl stl;
  stl.header = bytes.substr(0, 80);
  stl.header.erase(std::find(stl.header.begin(), stl.header.end(), '\0'), stl.header.end());
  for (std::uint32_t i = 0; i < count; ++i) {
    TFacet f;
    std::memcpy(f.normal.data(), bytes.data() + 84 + 50 * i, 12);
    std::memcpy(f.corners.data(), bytes.data() + 84 + 50 * i + 12, 36);
    stl.facets.push_back(f);
  }
  return stl;
}

TSpace Point(const std::array<float, 3>& c) { return {c[0], c[1], c[2]}; }

// The tolerance the header names, mm.
std::optional<double> StatedChord(const std::string& header) {
  std::smatch m;
  if (!std::regex_search(header, m, std::regex("facets within ([0-9.]+) mm"))) return std::nullopt;
  return std::stod(m[1]);
}

// The corners as shared points, each edge by its two ends as the facets
// turn, and the open edges joined into loops.
struct TTopology {
  std::vector<TSpace> points;
  std::vector<std::array<int, 3>> facets;
  int repeated_edges = 0;  // a directed edge in two facets: wound against a neighbour, or more than two
  std::vector<std::vector<int>> loops;  // of points, as the facets run along them
  int open_edges = 0;
};

TTopology Topology(const TStl& stl) {
  TTopology t;
  std::map<std::array<float, 3>, int> index;
  for (const TFacet& f : stl.facets) {
    std::array<int, 3> ids{};
    for (int k = 0; k < 3; ++k) {
      const auto [it, added] = index.try_emplace(f.corners[k], static_cast<int>(t.points.size()));
      if (added) t.points.push_back(Point(f.corners[k]));
      ids[k] = it->second;
    }
    t.facets.push_back(ids);
  }
  std::map<std::pair<int, int>, int> directed;
  for (const auto& f : t.facets) {
    for (int k = 0; k < 3; ++k) ++directed[{f[k], f[(k + 1) % 3]}];
  }
  std::map<int, int> next;  // along the open edges
  for (const auto& [edge, count] : directed) {
    if (count > 1) ++t.repeated_edges;
    if (!directed.contains({edge.second, edge.first})) {
      ++t.open_edges;
      next[edge.first] = edge.second;
    }
  }
  while (!next.empty()) {
    std::vector<int> loop{next.begin()->first};
    for (;;) {
      const auto it = next.find(loop.back());
      if (it == next.end()) break;
      const int to = it->second;
      next.erase(it);
      if (to == loop.front()) break;
      loop.push_back(to);
    }
    t.loops.push_back(loop);
  }
  return t;
}

std::vector<TSpace> LoopPoints(const TTopology& t, const std::vector<int>& loop) {
  std::vector<TSpace> points;
  for (const int i : loop) points.push_back(t.points[static_cast<std::size_t>(i)]);
  return points;
}

// The volume inside the surface and a cap over each open loop, a fan from
// the loop's own circle's centre wound against the loop as the facets run
// along it, with every point moved by `shift`.
double EnclosedVolume(const TTopology& t, TSpace shift) {
  const auto at = [&](int i) { return Add(t.points[static_cast<std::size_t>(i)], shift); };
  double six = 0;
  for (const auto& f : t.facets) six += Dot(at(f[0]), Cross(at(f[1]), at(f[2])));
  for (const auto& loop : t.loops) {
    const TSpace centre = Add(test::CircleCentre(LoopPoints(t, loop)), shift);
    for (std::size_t k = 0; k < loop.size(); ++k) {
      six += Dot(centre, Cross(at(loop[(k + 1) % loop.size()]), at(loop[k])));
    }
  }
  return six / 6;
}

// Frusta and cylinders of the mid-surface. A bent chamber holds as much:
// the segments of a section are pieces of that one straight section, cut by
// planes that both neighbours share, each only moved.
double ExactVolume(const std::vector<TSectionForm>& forms, double thickness) {
  double volume = 0;
  for (const TSectionForm& f : forms) {
    const double a = MidRadius(f, 0, thickness);
    const double b = MidRadius(f, f.length, thickness);
    volume += kPi * f.length * (a * a + a * b + b * b) / 3;
  }
  return volume;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double u = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(px - ax - u * dx, py - ay - u * dy);
}

// A point of a surface of revolution about z, by its distance from the
// meridian: the sections' lines in (axial, radius), steps between them
// included.
double OffProfile(const std::vector<TSectionForm>& forms, double thickness, TSpace p) {
  std::vector<std::pair<double, double>> profile;
  for (const TSectionForm& f : forms) {
    profile.emplace_back(f.start, MidRadius(f, 0, thickness));
    profile.emplace_back(f.start + f.length, MidRadius(f, f.length, thickness));
  }
  const double r = std::hypot(p.x, p.y);
  double nearest = INFINITY;
  for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
    nearest = std::min(nearest, SegmentDistance(p.z, r, profile[k].first, profile[k].second, profile[k + 1].first,
                                                profile[k + 1].second));
  }
  return nearest;
}

// Where a facet could stray farthest from a surface it spans: its edges'
// midpoints and its centre, with its corners.
std::vector<TSpace> Samples(const TFacet& f) {
  const TSpace a = Point(f.corners[0]), b = Point(f.corners[1]), c = Point(f.corners[2]);
  return {a, b, c, Scale(0.5, Add(a, b)), Scale(0.5, Add(b, c)), Scale(0.5, Add(c, a)),
          Scale(1.0 / 3, Add(a, Add(b, c)))};
}

// A float's rounding of the largest coordinate, along each axis.
double FloatSlack(const TTopology& t) {
  float largest = 0;
  for (const TSpace& p : t.points) {
    largest = std::max({largest, std::fabs(static_cast<float>(p.x)), std::fabs(static_cast<float>(p.y)),
                        std::fabs(static_cast<float>(p.z))});
  }
  return std::sqrt(3.0) * (std::nextafter(largest, INFINITY) - largest) / 2;
}

struct TMeshCase {
  const char* name;
  TTexts texts;
  double thickness = 0;
  TRoute route;
  std::optional<TFlatSize> max_part;
};

const TMeshCase kMeshCases[] = {
    {"DefaultBare", {}, 0, {}, {}},
    {"DefaultSheet", {}, 1.5, {}, {}},
    // A cone's allowance a step away from the cylinders'.
    {"SteepKonfuzorStep", {{"ksz", "60"}}, 1, {}, {}},
    {"NoBelly", {{"ford", "12000"}}, 1.5, {}, {}},
    // Wide enough that the chord, not the least count, sets the rings.
    {"WideBelly", {{"d3", "20"}}, 1.5, {}, {}},
    {"FiveBends", {}, 1.5, kFiveBends, {}},
    // Its cut crowds the carried points past the chord's count, and its
    // narrowest facets lie metres out, where a float's corners turn them.
    {"WideBellyBent", {{"d3", "20"}}, 1.5, {{600, 40, 0}}, {}},
    {"FiveBendsInPieces", {}, 1.5, kFiveBends, TFlatSize{200, 200}},
    // Kilometres of cone a metre wide: a float's rounding counts.
    {"Huge",
     {{"ford", "100"},
      {"szog", "300"},
      {"seb", "900"},
      {"dsz", "0,1"},
      {"ksz", "0,1"},
      {"d3", "20"},
      {"d1", "100"},
      {"l1", "100"},
      {"l5", "100"}},
     0,
     {},
     {}},
};

void PrintTo(const TMeshCase& c, std::ostream* os) { *os << c.name; }

TChamberModel Model(const TMeshCase& c) {
  TWorkshopOptions options;
  options.thickness = c.thickness;
  options.route = c.route;
  options.max_part = c.max_part;
  TModelContents contents;
  contents.flat_parts = false;
  contents.nesting = false;
  contents.straight_pie_chamber = true;
  return BuildChamberModel(DesignFor(c.texts), options, contents);
}

std::vector<test::TRouteBend> RouteBends(const TRoute& route) {
  std::vector<test::TRouteBend> bends;
  for (const TBend& b : route) bends.push_back({b.position, b.angle, b.roll});
  return bends;
}

// A point in the frame whose columns are the motion's axes.
TSpace Into(const TRigidMotion& m, TSpace p) {
  const TSpace d{p.x - m.origin.x, p.y - m.origin.y, p.z - m.origin.z};
  return {d.x * m.x_axis.x + d.y * m.x_axis.y + d.z * m.x_axis.z, d.x * m.y_axis.x + d.y * m.y_axis.y + d.z * m.y_axis.z,
          d.x * m.z_axis.x + d.y * m.z_axis.y + d.z * m.z_axis.z};
}

// Each part's section, as the forms keep it: the sections of positive
// length, in the parts' order.
std::vector<TSectionForm> PartForms(const std::vector<TPieSegment>& segments, const std::vector<TSectionForm>& forms) {
  std::vector<TSectionForm> of_part;
  std::size_t k = 0;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (s > 0 && segments[s].shape.section != segments[s - 1].shape.section) ++k;
    TSectionForm form = forms.at(k);
    form.start = 0;  // in the part's own frame
    of_part.push_back(form);
  }
  return of_part;
}

// The farthest a facet's samples lie from the one part's surface they lie
// nearest, each part's surface in its own frame.
double OffParts(const TFacet& f, const std::vector<TPieSegment>& segments, const std::vector<TSectionForm>& of_part,
                double thickness) {
  double off = INFINITY;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    double here = 0;
    for (const TSpace& p : Samples(f)) {
      here = std::max(here, OffProfile({of_part[s]}, thickness, Into(segments[s].placement, p)));
    }
    off = std::min(off, here);
  }
  return off;
}

// The admesh figures this test reads: its first column, the mesh as read.
std::map<std::string, long> AdmeshFigures(const std::string& report) {
  std::map<std::string, long> figures;
  for (const char* name : {"Number of facets", "Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                           "Facets with 3 disconnected edges", "Number of parts", "Degenerate facets", "Edges fixed",
                           "Facets removed", "Facets added", "Facets reversed", "Backwards edges", "Normals fixed"}) {
    std::smatch m;
    if (std::regex_search(report, m, std::regex(std::string(name) + " *: *([0-9]+)"))) figures[name] = std::stol(m[1]);
  }
  return figures;
}

class MeshFile : public testing::TestWithParam<TMeshCase> {
 protected:
  void SetUp() override {
    model_.emplace(Model(GetParam()));
    bytes_ = MeshStl(*model_);
    const std::optional<TStl> stl = ReadStl(bytes_);
    ASSERT_TRUE(stl) << "not a binary STL of its own count";
    stl_ = *stl;
    ASSERT_FALSE(stl_.facets.empty());
    topology_ = Topology(stl_);
    forms_ = SectionForms(model_->state);
  }

  std::optional<TChamberModel> model_;
  std::string bytes_;
  TStl stl_;
  TTopology topology_;
  std::vector<TSectionForm> forms_;
};

TEST_P(MeshFile, AdmeshFindsItSoundAndOpenOnlyAtItsEnds) {
  const TTemporaryDirectory dir;
  const std::string path = dir.File("chamber.stl");
  std::ofstream(path, std::ios::binary) << bytes_;
  // Exact edges only, so that nothing is joined or filled that the file
  // does not join; the directions and the normals checked as they stand.
  const TProcessResult run = RunProcess(ADMESH, {"--exact", "--normal-directions", "--normal-values", path});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::map<std::string, long> figures = AdmeshFigures(run.out);
  ASSERT_EQ(figures.size(), 12u) << run.out;
  EXPECT_EQ(figures["Number of facets"], static_cast<long>(stl_.facets.size()));
  EXPECT_EQ(figures["Backwards edges"], 0);
  EXPECT_EQ(figures["Normals fixed"], 0);
  EXPECT_EQ(figures["Facets reversed"], 0);
  EXPECT_EQ(figures["Degenerate facets"], 0);
  EXPECT_EQ(figures["Edges fixed"], 0);
  EXPECT_EQ(figures["Facets removed"], 0);
  EXPECT_EQ(figures["Facets added"], 0);
  EXPECT_EQ(figures["Number of parts"], 1);
  // Each edge of the two end circles is a facet's only open edge.
  EXPECT_EQ(figures["Facets with 1 disconnected edge"], topology_.open_edges);
  EXPECT_EQ(figures["Facets with 2 disconnected edges"], 0);
  EXPECT_EQ(figures["Facets with 3 disconnected edges"], 0);
}

TEST_P(MeshFile, IsClosedButForThePortAndTheTailpipesEndAndWoundOneWay) {
  EXPECT_EQ(topology_.repeated_edges, 0) << "edges wound alike in two facets";
  ASSERT_EQ(topology_.loops.size(), 2u) << "open loops";
  const std::vector<test::TRouteBend> route = RouteBends(GetParam().route);
  double length = 0;
  for (const TSectionForm& f : forms_) length += f.length;
  const TSpace tail = test::CentrelinePoint(route, test::ExpectedRoute(route), length);
  const double slack = 1e-3 + FloatSlack(topology_);
  for (const std::vector<int>& loop : topology_.loops) {
    const std::vector<TSpace> points = LoopPoints(topology_, loop);
    const TSpace centre = test::CircleCentre(points);
    const bool port = Length(centre) < Length(Sub(centre, tail));
    const TSectionForm& form = port ? forms_.front() : forms_.back();
    const double radius = MidRadius(form, port ? 0 : form.length, GetParam().thickness);
    EXPECT_LT(Length(Sub(centre, port ? TSpace{} : tail)), 0.05) << (port ? "port" : "tailpipe's end");
    EXPECT_LT(test::OffPlane(points), slack);
    double worst = 0;
    for (const TSpace& p : points) worst = std::max(worst, std::fabs(Length(Sub(p, centre)) - radius));
    EXPECT_LT(worst, slack) << (port ? "port" : "tailpipe's end") << " off its circle";
  }
  EXPECT_NE(test::CircleCentre(LoopPoints(topology_, topology_.loops[0])).z > length / 2,
            test::CircleCentre(LoopPoints(topology_, topology_.loops[1])).z > length / 2)
      << "one loop at each end";
}

TEST_P(MeshFile, NormalsAreUnitAndFollowTheWinding) {
  int astray = 0;
  for (const TFacet& f : stl_.facets) {
    const TSpace a = Point(f.corners[0]);
    const TSpace turn = Cross(Sub(Point(f.corners[1]), a), Sub(Point(f.corners[2]), a));
    const TSpace n = Point(f.normal);
    astray += !(std::fabs(Length(n) - 1) < 1e-5 && Dot(n, turn) > (1 - 1e-3) * Length(turn));
  }
  EXPECT_EQ(astray, 0) << "of " << stl_.facets.size() << " facets";
}

TEST_P(MeshFile, EnclosesTheChambersVolumeWhereverItStands) {
  const double exact = ExactVolume(forms_, GetParam().thickness);
  const double volume = EnclosedVolume(topology_, {});
  // Positive: the normals face outwards.
  EXPECT_NEAR(volume / exact, 1, 1e-3) << volume << " mm3 against " << exact;
  for (const TSpace shift : {TSpace{1000, 0, 0}, TSpace{0, -1000, 0}, TSpace{0, 0, 1000}, TSpace{1000, 1000, 1000}}) {
    EXPECT_NEAR(EnclosedVolume(topology_, shift), volume, 1e-9 * exact) << shift.x << " " << shift.y << " " << shift.z;
  }
}

TEST_P(MeshFile, FacetsStayWithinTheChordTheHeaderNames) {
  const std::optional<double> stated = StatedChord(stl_.header);
  ASSERT_TRUE(stated) << stl_.header;
  // The chord, but for what a float's rounding adds, rounded up.
  EXPECT_LE(*stated, kChord + FloatSlack(topology_) + 1e-3);
  const std::vector<TPieSegment>& segments = GeometryChamber(*model_).segments;
  const std::vector<TSectionForm> of_part = PartForms(segments, forms_);
  double worst = 0;
  for (const TFacet& f : stl_.facets) {
    double off = 0;
    if (GetParam().route.empty()) {
      for (const TSpace& p : Samples(f)) off = std::max(off, OffProfile(forms_, GetParam().thickness, p));
    } else {
      // A bent chamber's facet lies on one part, in that part's frame on its
      // section's straight surface.
      off = OffParts(f, segments, of_part, GetParam().thickness);
    }
    worst = std::max(worst, off);
  }
  EXPECT_LE(worst, *stated);
  testing::Test::RecordProperty("largest_facet_distance_mm", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Designs, MeshFile, testing::ValuesIn(kMeshCases),
                         [](const auto& info) { return std::string(info.param.name); });

const TMeshCase& Case(const std::string& name) {
  return *std::find_if(std::begin(kMeshCases), std::end(kMeshCases), [&](const TMeshCase& c) { return c.name == name; });
}

TChamberModel FiveBendModel() { return Model(Case("FiveBends")); }

TEST(MeshBounds, TooFewTrianglesGiveCoarserRingsThatTheHeaderNames) {
  const TChamberModel model = FiveBendModel();
  const std::size_t cap = 600;
  const std::optional<TStl> stl = ReadStl(MeshStl(model, {kChord, cap}));
  ASSERT_TRUE(stl);
  EXPECT_LE(stl->facets.size(), cap);
  EXPECT_NE(stl->header.find("at most 600 triangles"), std::string::npos) << stl->header;
  const std::optional<double> stated = StatedChord(stl->header);
  ASSERT_TRUE(stated) << stl->header;
  EXPECT_GT(*stated, kChord);
  const TTopology topology = Topology(*stl);
  EXPECT_EQ(topology.repeated_edges, 0);
  EXPECT_EQ(topology.loops.size(), 2u);
  // Coarser, and no farther than said.
  const std::vector<TPieSegment>& segments = GeometryChamber(model).segments;
  const std::vector<TSectionForm> of_part = PartForms(segments, SectionForms(model.state));
  double worst = 0;
  for (const TFacet& f : stl->facets) worst = std::max(worst, OffParts(f, segments, of_part, 1.5));
  EXPECT_GT(worst, kChord);
  EXPECT_LE(worst, *stated);
}

TEST(MeshBounds, ALimitThatLeavesNoRingIsRefusedByName) {
  const TChamberModel model = FiveBendModel();
  try {
    MeshStl(model, {kChord, 50});
    ADD_FAILURE() << "a mesh of at most 50 triangles was written";
  } catch (const EDrawingError& e) {
    EXPECT_NE(std::string(e.what()).find("limit of 50"), std::string::npos) << e.what();
  }
}

TEST(MeshBounds, TheHugeDesignStaysSmall) {
  // Its drawings stay under a megabyte, and so does its mesh, far within
  // the cap on triangles.
  const std::string bytes = MeshStl(Model(Case("Huge")));
  EXPECT_LE(bytes.size(), 84 + 50 * TMeshLimits{}.triangles);
  EXPECT_LT(bytes.size(), 1u << 20);
}

}  // namespace
