// What is etched on the flat parts: the seam line, the match marks at the
// quarter points of both ends, the centre marks and the rolling lines, each
// where the rolled-up part puts it; and where the labels stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "parts/chamber_parts.h"
#include "parts/drawing_error.h"
#include "parts/flat_part.h"
#include "tests/parts/parts_designs.h"

using namespace zelvanor;

namespace {

std::vector<TEtchLine> Etched(const TFlatPart& part, TEtchKind kind) {
  std::vector<TEtchLine> lines;
  for (const TEtchLine& line : part.etch) {
    if (line.kind == kind) lines.push_back(line);
  }
  return lines;
}

double Distance(TPoint a, TPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where the part's development puts azimuth ψ (degrees from the seam) at an
// end (0 port, 1 far), from the radii and sweep by the closed forms.
TPoint AtEnd(const TFlatPart& part, double azimuth, int end) {
  if (part.shape == TPartShape::Cylinder) return {part.circumference * azimuth / 360, end * part.length};
  const bool narrow_port = part.inside_from < part.inside_to;
  const double r = (end == 0) == narrow_port ? part.inner : part.outer;
  const double angle = azimuth / 360 * part.sweep * kDeg;
  return {r * std::cos(angle), r * std::sin(angle)};
}

// Distance from p to the nearest point of the part's metal (0 inside).
double OffMetal(const TFlatPart& part, TPoint p) {
  if (part.shape == TPartShape::Cylinder) {
    const double dx = std::max({0.0, -p.x, p.x - part.circumference});
    const double dy = std::max({0.0, -p.y, p.y - part.length});
    return std::hypot(dx, dy);
  }
  const double r = std::hypot(p.x, p.y);
  const double angle = std::atan2(p.y, p.x) / kDeg;
  const double turned = angle < -1e-9 ? angle + 360 : angle;
  const double radial = std::max({0.0, part.inner - r, r - part.outer});
  const double angular = turned > part.sweep + 1e-9 ? (turned - part.sweep) * kDeg * r : 0;
  return std::max(radial, angular);
}

using TMarksParam = std::tuple<TPartsDesign, double, double>;  // design, seam, rolling lines

class PartMarksTest : public testing::TestWithParam<TMarksParam> {
 protected:
  void SetUp() override {
    const TDesignState state = DesignFor(std::get<0>(GetParam()).texts);
    TWorkshopOptions options;
    options.thickness = 1.5;
    options.seam = seam_ = std::get<1>(GetParam());
    options.rolling_lines = rolling_ = std::get<2>(GetParam());
    parts_ = ChamberParts(state, options);
  }

  double seam_ = 0;
  double rolling_ = 0;
  std::vector<TFlatPart> parts_;
};

double AcrossOf(const TFlatPart& part) {
  return part.shape == TPartShape::Cone ? part.outer - part.inner : part.length;
}

TEST_P(PartMarksTest, MatchMarksStandSquareToBothEndsAtTheQuarterPoints) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    const std::vector<TEtchLine> marks = Etched(part, TEtchKind::MatchMark);
    ASSERT_EQ(marks.size(), 6u);
    const double tick = std::min(5.0, AcrossOf(part) / 4);
    for (const int end : {0, 1}) {
      for (const double azimuth : {90.0, 180.0, 270.0}) {
        const TPoint at = AtEnd(part, azimuth, end);
        const TPoint other = AtEnd(part, azimuth, 1 - end);
        const double k = tick / Distance(at, other);
        const TPoint tip{at.x + k * (other.x - at.x), at.y + k * (other.y - at.y)};
        const auto found = std::find_if(marks.begin(), marks.end(), [&](const TEtchLine& m) {
          return Distance(m.from, at) < 1e-9 * (1 + part.outer) && Distance(m.to, tip) < 1e-9 * (1 + part.outer);
        });
        EXPECT_NE(found, marks.end()) << "end " << end << " at " << azimuth << " degrees";
      }
    }
  }
}

TEST_P(PartMarksTest, CentreMarksCrossOnTheSheetAtTheMiddleOfEachEnd) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    const std::vector<TEtchLine> arms = Etched(part, TEtchKind::CentreMark);
    ASSERT_EQ(arms.size(), 4u);
    const double arm = std::min(2.0, AcrossOf(part) / 8);
    for (int end = 0; end < 2; ++end) {
      const TEtchLine& a = arms[2 * end];
      const TEtchLine& b = arms[2 * end + 1];
      const TPoint middle{(a.from.x + a.to.x) / 2, (a.from.y + a.to.y) / 2};
      EXPECT_LT(Distance(middle, {(b.from.x + b.to.x) / 2, (b.from.y + b.to.y) / 2}), 1e-9 * (1 + part.outer));
      EXPECT_NEAR(Distance(a.from, a.to), 2 * arm, 1e-9);
      EXPECT_NEAR(Distance(b.from, b.to), 2 * arm, 1e-9);
      // Square to each other, and one arm's end on the end edge at 180 degrees.
      EXPECT_NEAR((a.to.x - a.from.x) * (b.to.x - b.from.x) + (a.to.y - a.from.y) * (b.to.y - b.from.y), 0, 1e-9);
      EXPECT_LT(Distance(a.from, AtEnd(part, 180, end)), 1e-9 * (1 + part.outer));
      for (const TPoint p : {a.from, a.to, b.from, b.to}) EXPECT_LT(OffMetal(part, p), 1e-6);
    }
  }
}

TEST_P(PartMarksTest, RollingLinesRunEndToEndOnConesOnly) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    const std::vector<TEtchLine> lines = Etched(part, TEtchKind::RollingLine);
    if (part.shape == TPartShape::Cylinder || rolling_ == 0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // Every multiple of the spacing short of the full turn, which is the seam.
    const int expected = static_cast<int>(std::ceil(360 / rolling_)) - 1;
    ASSERT_EQ(static_cast<int>(lines.size()), expected);
    for (int k = 1; k <= expected; ++k) {
      const TEtchLine& line = lines[k - 1];
      EXPECT_LT(Distance(line.from, AtEnd(part, k * rolling_, 0)), 1e-9 * part.outer) << k;
      EXPECT_LT(Distance(line.to, AtEnd(part, k * rolling_, 1)), 1e-9 * part.outer) << k;
    }
  }
}

TEST_P(PartMarksTest, TheSeamLineIsTheSeamEdgeWhenThereIsAStrip) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    const std::vector<TEtchLine> lines = Etched(part, TEtchKind::SeamLine);
    if (seam_ == 0) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(Distance(lines[0].from, AtEnd(part, 360, 0)), 1e-9 * (1 + part.outer));
    EXPECT_LT(Distance(lines[0].to, AtEnd(part, 360, 1)), 1e-9 * (1 + part.outer));
  }
}

TEST_P(PartMarksTest, EtchAndLabelsLieOnTheSheet) {
  for (const TFlatPart& part : parts_) {
    SCOPED_TRACE(PartName(part));
    for (const TEtchLine& line : part.etch) {
      EXPECT_LT(OffMetal(part, line.from), 1e-6);
      EXPECT_LT(OffMetal(part, line.to), 1e-6);
    }
    EXPECT_EQ(OffMetal(part, part.label), 0);
    EXPECT_EQ(OffMetal(part, part.seam_label), 0);
    // The seam's name stands nearer the seam edge than the first edge.
    EXPECT_LT(Distance(part.seam_label, AtEnd(part, 360, 0)) + Distance(part.seam_label, AtEnd(part, 360, 1)),
              Distance(part.seam_label, AtEnd(part, 0, 0)) + Distance(part.seam_label, AtEnd(part, 0, 1)));
  }
}

// Welded end to end, each part's far end has the inside circumference of the
// next part's port end, within what the shown tenths leave open: the
// mid-surfaces differ by the sheet's allowance, s on a cylinder and s / cos α
// on a cone.
TEST_P(PartMarksTest, NeighbouringEndsHaveOneInsideCircumference) {
  const auto inside = [](const TFlatPart& part, int end) {
    if (part.shape == TPartShape::Cylinder) return part.circumference - kPi * 1.5;
    const bool narrow_port = part.inside_from < part.inside_to;
    const double mid = ((end == 0) == narrow_port ? part.inner : part.outer) * part.sweep * kDeg;
    return mid - kPi * 1.5 / std::cos(part.half_angle * kDeg);
  };
  for (std::size_t i = 0; i + 1 < parts_.size(); ++i) {
    SCOPED_TRACE(PartName(parts_[i]) + " to " + PartName(parts_[i + 1]));
    EXPECT_NEAR(inside(parts_[i], 1), inside(parts_[i + 1], 0), 0.5);
  }
}

std::string MarksName(const testing::TestParamInfo<TMarksParam>& info) {
  return std::string(std::get<0>(info.param).name) + "_Seam" +
         std::to_string(static_cast<int>(std::get<1>(info.param))) + "_Rolling" +
         std::to_string(static_cast<int>(std::get<2>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(DesignsSeamsSpacings, PartMarksTest,
                         testing::Combine(testing::ValuesIn(kPartsDesigns), testing::Values(0.0, 5.0),
                                          testing::Values(0.0, 15.0, 7.0)),
                         MarksName);

TEST(PartMarks, RollingLinesRefuseASpacingThatIsNoNumberOfDegrees) {
  const TDesignState state = DesignFor({});
  for (const double spacing : {-15.0, 0.05, std::nan(""), std::numeric_limits<double>::infinity()}) {
    TWorkshopOptions options;
    options.rolling_lines = spacing;
    EXPECT_THROW(ChamberParts(state, options), EDrawingError) << spacing;
  }
}

}  // namespace
