// The flat parts of a chamber: each developed on the sheet's mid-surface from
// the exact design, with its seam strip, and the measures of an outline.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "parts/chamber_parts.h"
#include "parts/drawing_error.h"
#include "parts/flat_part.h"
#include "parts/section_names.h"
#include "tests/parts/parts_designs.h"

using namespace zelvanor;

namespace {

// The outline's corners as a polygon of many points, by the shoelace.
double PolygonArea(const std::vector<TPoint>& points) {
  double twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPoint p = points[i];
    const TPoint q = points[(i + 1) % points.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2;
}

bool PolygonContains(const std::vector<TPoint>& polygon, TPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const TPoint a = polygon[i];
    const TPoint b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool HasCorner(const TOutline& outline, TPoint p, double within) {
  for (const TOutlineVertex& v : outline) {
    if (std::hypot(v.at.x - p.x, v.at.y - p.y) <= within) return true;
  }
  return false;
}

TWorkshopOptions Options(double thickness, double seam) {
  TWorkshopOptions options;
  options.thickness = thickness;
  options.seam = seam;
  return options;
}

using TPartsParam = std::tuple<TPartsDesign, double, double>;  // design, thickness, seam

std::string ParamName(const testing::TestParamInfo<TPartsParam>& info) {
  const auto tenths = [](double mm) { return std::to_string(static_cast<int>(std::lround(mm * 10))); };
  return std::string(std::get<0>(info.param).name) + "_Sheet" + tenths(std::get<1>(info.param)) + "_Seam" +
         tenths(std::get<2>(info.param));
}

class ChamberPartsTest : public testing::TestWithParam<TPartsParam> {
 protected:
  void SetUp() override {
    state_ = DesignFor(std::get<0>(GetParam()).texts);
    thickness_ = std::get<1>(GetParam());
    seam_ = std::get<2>(GetParam());
    exact_ = ExactSections(state_);
    parts_ = ChamberParts(state_, Options(thickness_, seam_));
    ASSERT_EQ(parts_.size(), exact_.size());
  }

  TDesignState state_;
  double thickness_ = 0;
  double seam_ = 0;
  std::vector<TExactSection> exact_;
  std::vector<TFlatPart> parts_;
};

TEST_P(ChamberPartsTest, PartsComePortToTailpipeWithTheirInsideSizes) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    SCOPED_TRACE(exact_[i].name);
    EXPECT_EQ(PartName(parts_[i]), exact_[i].name);
    EXPECT_EQ(parts_[i].shape, exact_[i].half_angle > 0 ? TPartShape::Cone : TPartShape::Cylinder);
    EXPECT_DOUBLE_EQ(parts_[i].inside_from, exact_[i].from);
    EXPECT_DOUBLE_EQ(parts_[i].inside_to, exact_[i].to);
    EXPECT_DOUBLE_EQ(parts_[i].length, exact_[i].length);
    EXPECT_DOUBLE_EQ(parts_[i].half_angle, exact_[i].half_angle);
  }
}

TEST_P(ChamberPartsTest, ConesDevelopOnTheMidSurfaceWithTheirSweepUnchanged) {
  const std::vector<TFlatPart> bare = ChamberParts(state_, Options(0, 0));
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const TExactSection& s = exact_[i];
    if (s.half_angle == 0) continue;
    SCOPED_TRACE(s.name);
    const TFlatPart& part = parts_[i];
    EXPECT_NEAR(part.inner, MidSurfaceRadius(s.narrow, s.half_angle, thickness_), 1e-9 * s.wide);
    EXPECT_NEAR(part.outer, MidSurfaceRadius(s.wide, s.half_angle, thickness_), 1e-9 * s.wide);
    EXPECT_EQ(part.sweep, bare[i].sweep);
    EXPECT_NEAR(part.sweep, s.t, 1e-9 * s.t);
    // Rolled up, each end's arc closes into the mid-surface circle D + s / cos α.
    const double narrow = std::min(s.from, s.to);
    const double wide = std::max(s.from, s.to);
    const double grow = thickness_ / std::cos(s.half_angle * kDeg);
    EXPECT_NEAR(part.inner * part.sweep * kDeg, kPi * (narrow + grow), 1e-9 * s.wide);
    EXPECT_NEAR(part.outer * part.sweep * kDeg, kPi * (wide + grow), 1e-9 * s.wide);
  }
}

TEST_P(ChamberPartsTest, CylindersAreTheMidSurfaceCircumferenceByTheLength) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const TExactSection& s = exact_[i];
    if (s.half_angle != 0) continue;
    SCOPED_TRACE(s.name);
    const TFlatPart& part = parts_[i];
    EXPECT_NEAR(part.circumference, kPi * (s.from + thickness_), 1e-12 * s.from);
    const TBox box = OutlineBounds(part.cut);
    EXPECT_DOUBLE_EQ(box.x0, 0);
    EXPECT_DOUBLE_EQ(box.y0, 0);
    EXPECT_NEAR(box.x1, kPi * (s.from + thickness_) + seam_, 1e-9);
    EXPECT_DOUBLE_EQ(box.y1, s.length);
  }
}

TEST_P(ChamberPartsTest, OutlineLengthAndAreaAreTheClosedForms) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    double length = 0;
    double area = 0;
    if (part.shape == TPartShape::Cone) {
      const double theta = part.sweep * kDeg;
      const double edge = part.outer - part.inner;
      length = 2 * edge + theta * (part.outer + part.inner) + 2 * seam_;
      area = theta / 2 * (part.outer * part.outer - part.inner * part.inner) + seam_ * edge;
    } else {
      const double width = kPi * (part.inside_from + thickness_) + seam_;
      length = 2 * (width + part.length);
      area = width * part.length;
    }
    EXPECT_NEAR(OutlineLength(part.cut), length, 1e-9 * length);
    EXPECT_NEAR(OutlineArea(part.cut), area, 1e-9 * area);
  }
}

TEST_P(ChamberPartsTest, OutlinesRunCounterClockwiseRoundTheSheetAndItsStrip) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    const std::vector<TPoint> points = OutlinePoints(part.cut, 0.001);
    for (std::size_t i = 0; i < part.cut.size(); ++i) {
      const TPoint p = part.cut[i].at;
      const TPoint q = part.cut[(i + 1) % part.cut.size()].at;
      EXPECT_GT(std::hypot(q.x - p.x, q.y - p.y), 0.1) << "corner " << i << " repeats";
    }
    EXPECT_NEAR(PolygonArea(points), OutlineArea(part.cut), 1e-4 * OutlineArea(part.cut));
    EXPECT_GT(PolygonArea(points), 0);
    EXPECT_TRUE(PolygonContains(points, part.label));
    EXPECT_TRUE(PolygonContains(points, part.seam_label));
    if (part.shape == TPartShape::Cone) {
      // Corners worked out from the radii: the strip is the rectangle beyond the
      // second straight edge.
      const double c = std::cos(part.sweep * kDeg);
      const double s = std::sin(part.sweep * kDeg);
      for (const double r : {part.inner, part.outer}) {
        EXPECT_TRUE(HasCorner(part.cut, {r * c, r * s}, 1e-9 * part.outer));
        EXPECT_TRUE(HasCorner(part.cut, {r, 0}, 1e-9 * part.outer));
        if (seam_ > 0) {
          EXPECT_TRUE(HasCorner(part.cut, {r * c - seam_ * s, r * s + seam_ * c}, 1e-9 * part.outer));
        }
      }
      EXPECT_EQ(part.cut.size(), seam_ > 0 ? 6u : 4u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DesignsSheetsSeams, ChamberPartsTest,
                         testing::Combine(testing::ValuesIn(kPartsDesigns), testing::Values(0.0, 1.0, 1.5),
                                          testing::Values(0.0, 5.0)),
                         ParamName);

TEST(ChamberParts, ANegativeBellyLengthLeavesTheBellyOut) {
  const TDesignState state = DesignFor({{"ford", "12000"}});
  ASSERT_LT(state.results.L3, 0);
  std::vector<std::string> names;
  for (const TFlatPart& part : ChamberParts(state, {})) names.push_back(PartName(part));
  EXPECT_EQ(names, (std::vector<std::string>{"Header", "Diff\u00FAzor", "Konf\u00FAzor", "Tailpipe"}));
}

struct TRefusal {
  const char* name;
  TTexts design;
  double thickness;
  double seam;
  const char* message;
};

class ChamberPartsRefusal : public testing::TestWithParam<TRefusal> {};

TEST_P(ChamberPartsRefusal, NamesWhatCannotBeMade) {
  const TDesignState state = DesignFor(GetParam().design);
  try {
    ChamberParts(state, Options(GetParam().thickness, GetParam().seam));
    FAIL() << "no error";
  } catch (const EDrawingError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChamberPartsRefusal,
    testing::Values(
        TRefusal{"NegativeSheet", {}, -1, 0, "sheet thickness"},
        TRefusal{"SheetNotANumber", {}, std::nan(""), 0, "sheet thickness"},
        TRefusal{"NegativeSeam", {}, 0, -0.5, "seam allowance"},
        TRefusal{"StripAcrossANearlyClosedSector", {{"dsz", "85"}}, 0, 5, "seam strip of Diff\u00FAzor would overlap"}),
    [](const testing::TestParamInfo<TRefusal>& info) { return std::string(info.param.name); });

// Outlines drawn by hand, with their measures from school geometry.
struct TShapeCase {
  const char* name;
  TOutline outline;
  double length;
  double area;
  TBox bounds;
};

const TShapeCase kShapes[] = {
    {"Square", {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}, 40, 100, {0, 0, 10, 10}},
    {"Circle", {{{5, 0}, 1}, {{-5, 0}, 1}}, 10 * kPi, 25 * kPi, {-5, -5, 5, 5}},
    {"HalfDisc", {{{5, 0}, 1}, {{-5, 0}, 0}}, 5 * kPi + 10, 12.5 * kPi, {-5, 0, 5, 5}},
    // A semicircle bitten out of the square's top edge.
    {"BittenSquare",
     {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, -1}, {{0, 10}, 0}},
     30 + 5 * kPi,
     100 - 12.5 * kPi,
     {0, 0, 10, 10}},
    // A quarter ring 2..4 about (1, 1), turned so that no arc ends on an axis.
    {"QuarterRing",
     {{{1 + 2 * std::cos(30 * kDeg), 1 + 2 * std::sin(30 * kDeg)}, 0},
      {{1 + 4 * std::cos(30 * kDeg), 1 + 4 * std::sin(30 * kDeg)}, std::tan(22.5 * kDeg)},
      {{1 + 4 * std::cos(120 * kDeg), 1 + 4 * std::sin(120 * kDeg)}, 0},
      {{1 + 2 * std::cos(120 * kDeg), 1 + 2 * std::sin(120 * kDeg)}, -std::tan(22.5 * kDeg)}},
     4 + kPi / 2 * 6,
     kPi / 4 * 12,
     {1 + 4 * std::cos(120 * kDeg), 1 + 2 * std::sin(30 * kDeg), 1 + 4 * std::cos(30 * kDeg), 5}},
};

class OutlineMeasures : public testing::TestWithParam<TShapeCase> {};

TEST_P(OutlineMeasures, AreTheShapesOwn) {
  const TShapeCase& c = GetParam();
  EXPECT_NEAR(OutlineLength(c.outline), c.length, 1e-12 * c.length);
  EXPECT_NEAR(OutlineArea(c.outline), c.area, 1e-12 * c.area);
  const TBox box = OutlineBounds(c.outline);
  EXPECT_NEAR(box.x0, c.bounds.x0, 1e-12);
  EXPECT_NEAR(box.y0, c.bounds.y0, 1e-12);
  EXPECT_NEAR(box.x1, c.bounds.x1, 1e-12);
  EXPECT_NEAR(box.y1, c.bounds.y1, 1e-12);
}

TEST_P(OutlineMeasures, PointsFollowTheOutlineWithinTheTolerance) {
  const TShapeCase& c = GetParam();
  for (const double tolerance : {0.1, 0.001}) {
    const std::vector<TPoint> points = OutlinePoints(c.outline, tolerance);
    // Chords fall inside a convex arc by at most the tolerance, so the polygon's
    // area falls short of the shape's by at most tolerance times the length.
    const double area = PolygonArea(points);
    EXPECT_NEAR(area, c.area, tolerance * c.length);
    const TBox box = BoxAround(points);
    EXPECT_GE(box.x0, c.bounds.x0 - 1e-12);
    EXPECT_LE(box.x1, c.bounds.x1 + 1e-12);
    EXPECT_NEAR(box.Width(), c.bounds.Width(), 2 * tolerance);
    EXPECT_NEAR(box.Height(), c.bounds.Height(), 2 * tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OutlineMeasures, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<TShapeCase>& info) { return std::string(info.param.name); });

TEST(PartName, NamesTheSectionAndTheSegment) {
  struct {
    TSection section;
    int segment;
    int segments;
    const char* name;
  } const cases[] = {
      {TSection::Header, 1, 1, "Header"},         {TSection::Diffuzor, 2, 3, "Diff\u00FAzor 2/3"},
      {TSection::Belly, 1, 1, "Belly"},           {TSection::Konfuzor, 1, 1, "Konf\u00FAzor"},
      {TSection::Tailpipe, 4, 4, "Tailpipe 4/4"},
  };
  for (const auto& c : cases) {
    TFlatPart part;
    part.section = c.section;
    part.segment = c.segment;
    part.segments = c.segments;
    EXPECT_EQ(PartName(part), c.name);
  }
}

// The side view walks the rows by position along the chamber, and messages
// use the running-text names.
TEST(SectionNames, RowsRunFromThePortWithTheirTextNames) {
  const char* const texts[] = {"header", "diffuser", "belly", "konfuzor", "tailpipe"};
  ASSERT_EQ(kSectionNames.size(), std::size(texts));
  for (std::size_t i = 0; i < kSectionNames.size(); ++i) {
    const TSection section = static_cast<TSection>(i);
    EXPECT_EQ(kSectionNames[i].section, section) << i;
    EXPECT_EQ(SectionText(section), texts[i]) << i;
    EXPECT_EQ(&NamesOf(section), &kSectionNames[i]) << i;
  }
  EXPECT_THROW(NamesOf(static_cast<TSection>(5)), EDrawingError);
}

}  // namespace
