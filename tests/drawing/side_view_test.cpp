// The side view's layout at many scales: no two arrowheads overlap (a
// dimension too short for its arrows has them outside instead of crossing
// them into an X), and no text meets a line or another text.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

#include "drawing/page_canvas.h"
#include "drawing/side_view.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

constexpr double kMinX = -6;  // the room a page leaves the view, mm
constexpr double kMaxX = 275;

using TTriangle = std::array<QPointF, 3>;

// Whether two triangles share more than an edge or a point: no axis
// perpendicular to one of their sides separates them.
bool TrianglesOverlap(const TTriangle& a, const TTriangle& b) {
  constexpr double kTouch = 1e-6;
  for (const TTriangle* t : {&a, &b}) {
    for (int i = 0; i < 3; ++i) {
      const QPointF edge = (*t)[static_cast<std::size_t>((i + 1) % 3)] - (*t)[static_cast<std::size_t>(i)];
      const QPointF axis(-edge.y(), edge.x());
      const auto project = [&](const TTriangle& u) {
        double lo = INFINITY, hi = -INFINITY;
        for (const QPointF& p : u) {
          const double d = QPointF::dotProduct(p, axis);
          lo = std::min(lo, d);
          hi = std::max(hi, d);
        }
        return std::pair{lo, hi};
      };
      const auto [a_lo, a_hi] = project(a);
      const auto [b_lo, b_hi] = project(b);
      const double scale = std::hypot(axis.x(), axis.y());
      if (std::min(a_hi, b_hi) - std::max(a_lo, b_lo) <= kTouch * scale) return false;
    }
  }
  return true;
}

struct TViewCase {
  const char* name;
  TTexts texts;
};

void PrintTo(const TViewCase& c, std::ostream* os) { *os << c.name; }

class SideViewLayout : public testing::TestWithParam<TViewCase> {};

TEST_P(SideViewLayout, ArrowheadsNeverOverlapAtAnyScale) {
  QImage device(8, 8, QImage::Format_RGB32);
  const TTextMeasure measure = MeasureOn(device);
  const TDesignState state = DesignFor(GetParam().texts);
  for (const double n : {1.0, 2.0, 5.0, 10.0, 25.0, 100.0}) {
    SCOPED_TRACE("scale 1:" + std::to_string(n));
    const TSideView view = LayOutSideView(state, n, kMinX, kMaxX, measure);
    std::vector<TTriangle> heads;
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
      if (!view.lines[i].arrowhead) continue;
      ASSERT_LT(i + 1, view.lines.size());
      const QLineF& one = view.lines[i].line;
      const QLineF& other = view.lines[i + 1].line;
      ASSERT_TRUE(view.lines[i + 1].arrowhead);
      ASSERT_EQ(one.p1(), other.p1()) << "the strokes of a head start at its tip";
      heads.push_back({one.p1(), one.p2(), other.p2()});
      ++i;
    }
    // Five lengths, the whole length and Lr with two heads each, three
    // diameters with two each.
    EXPECT_EQ(heads.size(), 2u * 7 + 2u * 3);
    for (std::size_t i = 0; i < heads.size(); ++i) {
      for (std::size_t j = i + 1; j < heads.size(); ++j) {
        EXPECT_FALSE(TrianglesOverlap(heads[i], heads[j]))
            << "heads at (" << heads[i][0].x() << ", " << heads[i][0].y() << ") and (" << heads[j][0].x() << ", "
            << heads[j][0].y() << ")";
      }
    }
  }
}

const TViewCase kViewCases[] = {
    {"Default", {}},
    {"ThinPipe", {{"d1", "1"}}},
    {"ThinTailpipe", {{"d5", "0,1"}}},
    {"Ford12000", {{"ford", "12000"}}},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}},
    {"Diffuser01", {{"dsz", "0,1"}}},
    {"NegativeBelly", {{"ford", "30000"}}},
};

INSTANTIATE_TEST_SUITE_P(Designs, SideViewLayout, testing::ValuesIn(kViewCases),
                         [](const testing::TestParamInfo<TViewCase>& info) { return std::string(info.param.name); });

// Each diameter's line stands clear of the others' in either units (the
// inch texts are longer and move the lines about): two lines closer than
// the width of their heads would read as one with four heads.
TEST_P(SideViewLayout, DiameterLinesStandApart) {
  QImage device(8, 8, QImage::Format_RGB32);
  const TTextMeasure measure = MeasureOn(device);
  const TDesignState state = DesignFor(GetParam().texts);
  const double largest = static_cast<double>(std::max({state.inputs.d1, state.results.D3, state.results.D5}));
  for (const TUnits units : {TUnits::Millimetres, TUnits::Inches}) {
    for (const double n : {1.0, 2.0, 5.0, 10.0, 25.0}) {
      SCOPED_TRACE(std::string(units == TUnits::Inches ? "inches" : "mm") + ", scale 1:" + std::to_string(n));
      const TSideView view = LayOutSideView(state, n, kMinX, kMaxX, measure, units);
      // A diameter's line starts above the outline and crosses the axis;
      // no other line does both.
      const double top = -largest / 2 / n;
      std::vector<QLineF> diameters;
      for (const TViewLine& line : view.lines) {
        const QLineF& l = line.line;
        const bool upright = !line.arrowhead && l.x1() == l.x2();
        if (upright && std::min(l.y1(), l.y2()) < top && std::max(l.y1(), l.y2()) > 0) diameters.push_back(l);
      }
      ASSERT_EQ(diameters.size(), 3u);
      for (std::size_t i = 0; i < diameters.size(); ++i) {
        for (std::size_t j = i + 1; j < diameters.size(); ++j) {
          EXPECT_GE(std::abs(diameters[i].x1() - diameters[j].x1()), 1.4) << "diameters " << i << " and " << j;
        }
      }
    }
  }
}

// The test above can fail: two heads that cross into an X overlap.
TEST(TrianglesOverlap, TellsCrossedHeadsFromTouchingOnes) {
  const TTriangle down{QPointF(0, 1), QPointF(-0.7, -1), QPointF(0.7, -1)};
  const TTriangle up{QPointF(0, -1), QPointF(-0.7, 1), QPointF(0.7, 1)};
  const TTriangle beside{QPointF(2, 0), QPointF(4, -0.7), QPointF(4, 0.7)};
  const TTriangle tip_to_tip{QPointF(2, 0), QPointF(0, -0.7), QPointF(0, 0.7)};
  EXPECT_TRUE(TrianglesOverlap(down, up));
  EXPECT_FALSE(TrianglesOverlap(tip_to_tip, beside));
  EXPECT_FALSE(TrianglesOverlap(down, beside));
}

}  // namespace
