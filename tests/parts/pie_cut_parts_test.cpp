// The bent chamber's segments as the flat parts the writers draw: closed
// polylines whose mitre edges follow the closed form within the outline
// tolerance, the seam strip beyond the seam edge, and match marks on the cut
// edges that a joint's two parts carry alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "parts/chamber_model.h"
#include "parts/drawing_error.h"
#include "parts/pie_cut_parts.h"
#include "parts/route_sections.h"
#include "tests/support/rolled_parts.h"
#include "tests/parts/rolled_segment.h"
#include "tests/support/design_for.h"
#include "tests/support/units.h"

using namespace zelvanor;

namespace {

struct TWorkshopCase {
  const char* name;
  double thickness;
  double seam;
};

void PrintTo(const TWorkshopCase& c, std::ostream* os) { *os << c.name; }

class PieCutFlatParts : public testing::TestWithParam<TWorkshopCase> {};

TWorkshopOptions Options(const TWorkshopCase& c, TRoute route) {
  TWorkshopOptions options;
  options.thickness = c.thickness;
  options.seam = c.seam;
  options.route = std::move(route);
  return options;
}

// Two mitres in the header (D1 30 mm, L1 300 mm) in one plane, seams inside,
// and one bend in the belly: the header's edges are r tan(b/2) cos(x/r)
// about the joint centres, r the mid-surface radius.
TEST_P(PieCutFlatParts, HeaderMitresFollowTheClosedFormWithinTheTolerance) {
  const TDesignState state = DesignFor({});
  const TRoute route = {{120, 40, 0}, {220, 24, 0}, {800, 30, 0}};
  const std::vector<TFlatPart> parts = BuildChamberModel(state, Options(GetParam(), route)).parts;
  ASSERT_EQ(parts.size(), 8u);
  EXPECT_EQ(PartName(parts[0]), "Header 1/3");
  EXPECT_EQ(PartName(parts[4]), "Belly 1/2");
  const double r = (30 + GetParam().thickness) / 2;
  const double circumference = 2 * std::numbers::pi * r;
  for (int k = 0; k < 3; ++k) {
    const TFlatPart& part = parts[k];
    EXPECT_EQ(part.shape, TPartShape::Cylinder);
    EXPECT_NEAR(part.circumference, circumference, 1e-9);
    const TBox box = OutlineBounds(part.cut);
    EXPECT_NEAR(box.x1 - box.x0, circumference + GetParam().seam, 1e-9) << k;
    EXPECT_GT(OutlineArea(part.cut), 0) << "counter-clockwise";
    // Every corner off the seam strip lies on an end: the square port end,
    // a mitre before or after.
    const auto edge = [&](double x, int which) {
      if (which < 0)
        return k == 0 ? 0.0 : route[k - 1].position + r * std::tan(route[k - 1].angle / 2 * kDegree) * std::cos(x / r);
      return k == 2 ? 300.0 : route[k].position - r * std::tan(route[k].angle / 2 * kDegree) * std::cos(x / r);
    };
    const auto on_edge = [&](TPoint p) {
      if (p.x > circumference + 1e-9) return 0;  // the strip
      if (std::fabs(p.y - edge(p.x, -1)) < 0.01) return -1;
      if (std::fabs(p.y - edge(p.x, +1)) < 0.01) return +1;
      return 2;
    };
    for (std::size_t i = 0; i < part.cut.size(); ++i) {
      const TPoint p = part.cut[i].at;
      const TPoint q = part.cut[(i + 1) % part.cut.size()].at;
      EXPECT_EQ(part.cut[i].bulge, 0);
      const int which = on_edge(p);
      ASSERT_NE(which, 2) << "part " << k + 1 << " corner " << p.x << " " << p.y;
      // Along an edge the chord keeps within 0.01 mm of the curve.
      if (which == 0 || which != on_edge(q) || std::fabs(p.x - q.x) < 1e-12) continue;
      for (int s = 1; s < 16; ++s) {
        const double x = p.x + (q.x - p.x) * s / 16;
        const double chord_y = p.y + (q.y - p.y) * s / 16;
        EXPECT_LE(std::fabs(chord_y - edge(x, which)), 0.01) << "part " << k + 1 << " at x " << x;
      }
    }
  }
}

TEST_P(PieCutFlatParts, EveryPartHasItsEndMarksAndASeamLineWithAStrip) {
  const TDesignState state = DesignFor({});
  const TRoute route = {{100, 30, 0}, {200, 30, 90}, {450, 20, -45}, {1100, 25, 30}};
  const std::vector<TFlatPart> parts = BuildChamberModel(state, Options(GetParam(), route)).parts;
  ASSERT_EQ(parts.size(), 9u);
  for (const TFlatPart& part : parts) {
    int marks = 0;
    int seam_lines = 0;
    for (const TEtchLine& line : part.etch) {
      marks += line.kind == TEtchKind::MatchMark;
      seam_lines += line.kind == TEtchKind::SeamLine;
    }
    // Three quarter points at a square end; at a joint those and the two
    // ends of the cut's long axis, less any that falls on the seam.
    EXPECT_GE(marks, 6) << PartName(part);
    EXPECT_LE(marks, 10) << PartName(part);
    EXPECT_EQ(seam_lines, GetParam().seam > 0 ? 1 : 0) << PartName(part);
  }
}

// The part as the test rolls it: its section's cone and the segment's
// placement.
test::TRolledPart Rolled(const TPieSegment& segment) { return test::RolledCone(segment); }

std::vector<test::TSpace> Placed(const test::TRolledPart& part, const std::vector<TPoint>& flat) {
  std::vector<test::TSpace> points;
  for (const TPoint& p : flat) points.push_back(test::Placed(part, test::Rolled(part, {p.x, p.y})));
  return points;
}

// Each joint's match marks, rolled up and placed: every mark on the cut of
// the part before it has one on the part after it at the same point, at
// least the quarter points and the ends of the cut's long axis off the seam.
TEST_P(PieCutFlatParts, MatchMarksMeetAcrossEveryJoint) {
  const TDesignState state = DesignFor({});
  const TWorkshopOptions options = Options(GetParam(), {{100, 30, 0}, {200, 30, 90}, {450, 20, -45}, {1100, 25, 30}});
  const TPieChamber chamber = PieCutChamber(ChamberSectionShapes(state, options.thickness),
                                            options.route, options.seam_side);
  const auto& segments = chamber.segments;
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    if (!segments[i].end) continue;
    const TFlatPart before =
        PieCutPart(segments[i], i > 0 && segments[i].start ? &segments[i - 1] : nullptr, &segments[i + 1], options);
    const TFlatPart after =
        PieCutPart(segments[i + 1], &segments[i],
                   i + 2 < segments.size() && segments[i + 1].end ? &segments[i + 2] : nullptr, options);
    const test::TRolledPart rolled_before = Rolled(segments[i]);
    const test::TRolledPart rolled_after = Rolled(segments[i + 1]);
    const std::vector<test::TSpace> joint = Placed(rolled_before, EndEdgePoints(segments[i]));
    const auto marks_on_joint = [&](const TFlatPart& part, const test::TRolledPart& rolled) {
      std::vector<test::TSpace> marks;
      for (const TEtchLine& line : part.etch) {
        if (line.kind != TEtchKind::MatchMark) continue;
        const test::TSpace at = test::Placed(rolled, test::Rolled(rolled, {line.from.x, line.from.y}));
        if (test::FarthestFrom({at}, joint) < 0.02) marks.push_back(at);
      }
      return marks;
    };
    const std::vector<test::TSpace> ours = marks_on_joint(before, rolled_before);
    const std::vector<test::TSpace> theirs = marks_on_joint(after, rolled_after);
    EXPECT_GE(ours.size(), 4u) << PartName(before);
    EXPECT_EQ(ours.size(), theirs.size()) << PartName(before);
    for (const test::TSpace& mark : ours) {
      double nearest = INFINITY;
      for (const test::TSpace& other : theirs) nearest = std::min(nearest, test::Distance(mark, other));
      EXPECT_LT(nearest, 0.02) << PartName(before) << " and " << PartName(after);
    }
  }
}

const TWorkshopCase kWorkshopCases[] = {
    {"bare", 0, 0},
    {"sheet_and_seam", 1.5, 5},
    {"seam_only", 0, 5},
};

INSTANTIATE_TEST_SUITE_P(Sheets, PieCutFlatParts, testing::ValuesIn(kWorkshopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first header segment (port to the bend at 100 mm) of the default
// design's 30 mm header, too long for an 80 mm high part, comes in two
// pieces cut square at 50 mm; both carry match marks at the quarter points
// of that cut, r psi along it.
TEST(PieCutFlatParts, PiecesCarryQuarterMarksAtTheirSquareCut) {
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.route = {{100, 30, 0}, {200, 30, 0}};
  options.max_part = TFlatSize{240, 80};
  const std::vector<TFlatPart> parts = BuildChamberModel(state, options).parts;
  ASSERT_GE(parts.size(), 2u);
  const double r = 15;
  for (const std::size_t i : {0u, 1u}) {
    const TFlatPart& piece = parts[i];
    EXPECT_EQ(PartName(piece), "Header " + std::to_string(i + 1) + "/6");
    for (const int quarter : {1, 2, 3}) {
      const TPoint at{r * quarter * std::numbers::pi / 2, 50};
      const bool marked = std::any_of(piece.etch.begin(), piece.etch.end(), [&](const TEtchLine& e) {
        return e.kind == TEtchKind::MatchMark && std::hypot(e.from.x - at.x, e.from.y - at.y) < 1e-6 &&
               std::fabs(e.to.x - at.x) < 1e-6 && std::fabs(e.to.y - at.y) > 1;
      });
      EXPECT_TRUE(marked) << PartName(piece) << " quarter " << quarter;
    }
  }
}

// A segment whose circumference alone outgrows the largest part cannot be
// cut into pieces along its axis that fit.
TEST(PieCutFlatParts, RefuseASegmentThatNoPiecesFit) {
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.route = {{100, 30, 0}};
  options.max_part = TFlatSize{100, 100};
  try {
    BuildChamberModel(state, options);
    ADD_FAILURE() << "split";
  } catch (const EDrawingError& refusal) {
    EXPECT_EQ(refusal.Message().rfind("Diff\u00fazor does not fit the largest part of 100.0 x 100.0 mm in any turn", 0),
              0u)
        << refusal.Message();
  }
}

}  // namespace
