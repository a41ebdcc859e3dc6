// With no sheet and no seam the cones' flat parts are exactly the patterns
// of the unrounded design: the radii a and b and the sweep t that the closed
// forms give from the inputs, and the corners where those put them. The
// report's tenths print the same a, b and t rounded.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/finalise_results.h"
#include "parts/chamber_parts.h"
#include "tests/drawing/dxf_designs.h"
#include "tests/support/closed_form_design.h"

using namespace zelvanor;

namespace {

class PartsAsToday : public testing::TestWithParam<TDxfDesign> {};

TEST_P(PartsAsToday, ConesAreTheExactPatterns) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TClosedFormDesign design = ClosedFormDesign(state.inputs);
  const TClosedFormCone exact[] = {design.diffuzor, design.konfuzor};
  const TConePattern* shown[] = {&state.results.diffuzor, &state.results.konfuzor};
  std::vector<TFlatPart> cones;
  for (const TFlatPart& part : ChamberParts(state, {})) {
    if (part.shape == TPartShape::Cone) cones.push_back(part);
  }
  ASSERT_EQ(cones.size(), 2u);
  for (std::size_t i = 0; i < cones.size(); ++i) {
    SCOPED_TRACE(PartName(cones[i]));
    const TFlatPart& part = cones[i];
    const double a = static_cast<double>(exact[i].outer);
    const double b = static_cast<double>(exact[i].inner);
    const double t = static_cast<double>(exact[i].t);
    const double close = 1e-12 * a;
    EXPECT_NEAR(part.outer, a, close);
    EXPECT_NEAR(part.inner, b, close);
    EXPECT_NEAR(part.sweep, t, 1e-12 * t);
    // What the labels print: the report's values are these, rounded.
    EXPECT_EQ(RoundToTenths(exact[i].outer), shown[i]->a);
    EXPECT_EQ(RoundToTenths(exact[i].inner), shown[i]->b);
    EXPECT_EQ(RoundToTenths(exact[i].t), shown[i]->t);
    const double sweep = t * std::numbers::pi / 180;
    const TPoint corners[] = {
        {b, 0}, {a, 0}, {a * std::cos(sweep), a * std::sin(sweep)}, {b * std::cos(sweep), b * std::sin(sweep)}};
    ASSERT_EQ(part.cut.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(part.cut[k].at.x, corners[k].x, close) << "corner " << k;
      EXPECT_NEAR(part.cut[k].at.y, corners[k].y, close) << "corner " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, PartsAsToday, testing::ValuesIn(kDxfDesigns), DxfDesignName);

}  // namespace
