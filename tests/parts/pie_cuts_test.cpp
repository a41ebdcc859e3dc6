// The pie-cut chamber rolled up again from its flat outlines by the test's
// own development: joints that weld edge to edge, axes that follow the
// route, centrelines as long as the straight sections, mitres that match
// their closed form, and routes that cannot be built refused by name.

#include <gtest/gtest.h>

#include <cmath>

#include "parts/pie_cuts.h"
#include "tests/support/rolled_parts.h"
#include "tests/parts/rolled_segment.h"
#include "tests/support/units.h"

using namespace zelvanor;
using namespace zelvanor::test;

namespace {

// The default design's chamber, mid-surface radii of a 0 mm sheet.
const std::vector<TSectionShape> kSections = {
    {TSection::Header, 15, 15, 300},        {TSection::Diffuzor, 15, 37.5, 367.9}, {TSection::Belly, 37.5, 37.5, 282.3},
    {TSection::Konfuzor, 37.5, 9.3, 229.7}, {TSection::Tailpipe, 9.3, 9.3, 186},
};

std::vector<double> SectionLengths() {
  std::vector<double> lengths;
  for (const TSectionShape& s : kSections) lengths.push_back(s.length);
  return lengths;
}

std::vector<TFlat> Flat(const std::vector<TPoint>& points) {
  std::vector<TFlat> flat;
  for (const TPoint& p : points) flat.push_back({p.x, p.y});
  return flat;
}

// The parts as the test reads them: the cone from the section's own radii
// and length, the outlines and placements from the chamber.
std::vector<TRolledPart> Rolled(const TPieChamber& chamber) {
  std::vector<TRolledPart> parts;
  for (const TPieSegment& segment : chamber.segments) {
    TRolledPart part = RolledCone(segment);
    const TSectionShape& shape = segment.shape;
    part.name = std::to_string(static_cast<int>(shape.section)) + "/" + std::to_string(segment.segment);
    part.section = static_cast<int>(shape.section);
    part.start_edge = Flat(StartEdgePoints(segment));
    part.end_edge = Flat(EndEdgePoints(segment));
    part.start_bend = segment.start_bend;
    part.end_bend = segment.end_bend;
    parts.push_back(part);
  }
  return parts;
}

std::vector<TRouteBend> Bends(const TRoute& route) {
  std::vector<TRouteBend> bends;
  for (const TBend& b : route) bends.push_back({b.position, b.angle, b.roll});
  return bends;
}

struct TRouteCase {
  const char* name;
  TRoute route;
  TSeamSide seam = TSeamSide::Inside;
};

void PrintTo(const TRouteCase& c, std::ostream* os) { *os << c.name; }

class PieCutRoutes : public testing::TestWithParam<TRouteCase> {};

TEST_P(PieCutRoutes, RollUpIntoTheRoutedChamber) {
  const TPieChamber chamber = PieCutChamber(kSections, GetParam().route, GetParam().seam);
  std::size_t joints = 0;
  for (const TPieSegment& s : chamber.segments) joints += s.end_bend != 0;
  EXPECT_EQ(joints, GetParam().route.size());
  EXPECT_EQ(chamber.segments.size(), kSections.size() + GetParam().route.size());
  for (const std::string& problem : ChamberProblems(Rolled(chamber), Bends(GetParam().route), SectionLengths())) {
    ADD_FAILURE() << problem;
  }
}

const TRouteCase kRoutes[] = {
    {"straight", {}},
    {"one_mitre_in_the_header", {{150, 30, 0}}},
    {"planar_moped", {{100, 30, 0}, {200, 30, 0}, {400, 13, 0}, {500, 13, 0}, {600, 14, 0}}},
    {"rolled_three_d", {{100, 30, 0}, {200, 30, 90}, {450, 20, -45}, {800, 15, 90}, {1000, 20, 180}, {1250, 25, 30}}},
    {"rolled_seam_outside", {{100, 30, 0}, {450, 20, 90}, {1100, 25, -60}}, TSeamSide::Outside},
    {"rolled_seam_top", {{100, 30, 0}, {450, 20, 90}, {1100, 25, -60}}, TSeamSide::Top},
    {"many_small_bends",
     {{320, 5, 0},  {350, 5, 10}, {380, 5, 20}, {410, 5, 30},  {440, 5, 40},  {470, 5, 50}, {500, 5, 60},
      {530, 5, 70}, {560, 5, 80}, {590, 5, 90}, {620, 5, 100}, {650, 5, 110}, {690, 5, 0},  {730, 5, 0},
      {770, 5, 0},  {810, 5, 0},  {850, 5, 0},  {890, 5, 0},   {930, 5, 0},   {960, 5, 0}}},
    {"one_large_bend_in_the_belly", {{810, 90, 0}}},
    {"one_large_bend_in_the_header", {{150, 120, 0}}},
    {"large_bend_in_the_konfuzor", {{1080, 60, 45}}},
    {"near_the_start_of_the_diffuser", {{305, 10, 0}}},
    {"near_the_end_of_the_header", {{297, 10, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Routes, PieCutRoutes, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// A cylinder cut square to the bend's plane through the joint centre at
// half the bend: the edge's height from the seam on the inside is
// z_X - r tan(beta / 2) cos psi on the part before, z_X + ... on the one
// after.
TEST(PieCutMitre, HeaderEdgesFollowTheClosedForm) {
  const TRoute route = {{120, 40, 0}, {220, 24, 0}};
  const TPieChamber chamber = PieCutChamber(kSections, route, TSeamSide::Inside);
  const double r = 15;
  for (int k = 0; k < 3; ++k) {
    const TPieSegment& part = chamber.segments[k];
    const auto check = [&](const std::vector<TPoint>& edge, const TBend& bend, double sign) {
      const double t = std::tan(bend.angle / 2 * kDegree);
      for (const TPoint& p : edge) {
        EXPECT_NEAR(p.y, bend.position + sign * r * t * std::cos(p.x / r), 0.01) << "part " << k + 1 << " x " << p.x;
      }
    };
    if (k > 0) check(StartEdgePoints(part), route[k - 1], +1);
    if (k < 2) check(EndEdgePoints(part), route[k], -1);
  }
}

struct TSeamCase {
  const char* name;
  TSeamSide side;
  TSpace first;  // the seam's end on the first cut, a header of radius 15
};

void PrintTo(const TSeamCase& c, std::ostream* os) { *os << c.name; }

class PieCutSeams : public testing::TestWithParam<TSeamCase> {};

// The first bend turns towards +x (roll 0); inside is +x, a quarter turn
// the way a positive roll turns is +y.
TEST_P(PieCutSeams, EverySegmentsSeamContinuesThePreviousOne) {
  const TRoute route = {{100, 30, 0}, {200, 30, 90}, {450, 20, -45}, {1100, 25, 30}};
  const TPieChamber chamber = PieCutChamber(kSections, route, GetParam().side);
  const std::vector<TRolledPart> parts = Rolled(chamber);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const TSpace seam_end = Placed(parts[i], Rolled(parts[i], parts[i].end_edge.front()));
    const TSpace seam_start = Placed(parts[i + 1], Rolled(parts[i + 1], parts[i + 1].start_edge.front()));
    EXPECT_LT(Distance(seam_end, seam_start), 0.02) << parts[i].name;
  }
  const TSpace first = Placed(parts[0], Rolled(parts[0], parts[0].end_edge.front()));
  EXPECT_NEAR(first.x, GetParam().first.x, 1e-9);
  EXPECT_NEAR(first.y, GetParam().first.y, 1e-9);
}

const TSeamCase kSeams[] = {
    {"inside", TSeamSide::Inside, {15, 0, 0}},
    {"outside", TSeamSide::Outside, {-15, 0, 0}},
    {"top", TSeamSide::Top, {0, 15, 0}},
};

INSTANTIATE_TEST_SUITE_P(Sides, PieCutSeams, testing::ValuesIn(kSeams),
                         [](const auto& info) { return std::string(info.param.name); });

struct TRefusalCase {
  const char* name;
  TRoute route;
  const char* message;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) { *os << c.name; }

class PieCutRefusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(PieCutRefusals, NameTheBendAndWhy) {
  try {
    PieCutChamber(kSections, GetParam().route, TSeamSide::Inside);
    ADD_FAILURE() << "built";
  } catch (const ERouteError& refusal) {
    EXPECT_EQ(refusal.Message(), GetParam().message);
  }
}

const TRefusalCase kRefusals[] = {
    {"beyond_the_tailpipe",
     {{1400, 10, 0}},
     "bend 1 (1400 mm, 10\u00b0): lies outside the chamber, which runs from 0 to 1365.9 mm"},
    {"at_the_port", {{0, 10, 0}}, "bend 1 (0 mm, 10\u00b0): lies outside the chamber, which runs from 0 to 1365.9 mm"},
    {"on_the_header_diffuser_boundary",
     {{300, 10, 0}},
     "bend 1 (300 mm, 10\u00b0): lies on the boundary of the header and the diffuser: move it a few mm into one of "
     "them (it fits in the header from 2.3 to 297.7 mm; it fits in the diffuser from 303.3 to 665.9 mm)"},
    {"out_of_order",
     {{500, 10, 0}, {400, 10, 0}},
     "bend 2 (400 mm, 10\u00b0): comes before bend 1: give the bends in order from the port"},
    {"cut_crossing_into_the_diffuser",
     {{299, 20, 0}},
     "bend 1 (299 mm, 20\u00b0): its cut leaves the header: it fits in the header from 3.6 to 296.4 mm"},
    {"too_close",
     {{100, 40, 0}, {110, 40, 0}},
     "bend 2 (110 mm, 40\u00b0): comes too close to bend 1: their cuts meet; it may follow it from 111.9 mm"},
    {"too_large_for_the_konfuzor",
     {{1100, 170, 0}},
     "bend 1 (1100 mm, 170\u00b0): the konfuzor's cone (half-angle 7.0\u00b0) cannot be cut for it: a bend there "
     "must be less than 166.0\u00b0"},
    {"no_room_in_the_tailpipe",
     {{1300, 179, 0}},
     "bend 1 (1300 mm, 179\u00b0): its cut leaves the tailpipe: the tailpipe has no room for it"},
};

INSTANTIATE_TEST_SUITE_P(Routes, PieCutRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
