// With no sheet and no seam the cones' flat parts are exactly the patterns
// the sheet of templates has always drawn: the same radii, sweep and corners
// to the last bit.

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "drawing/pattern_figure.h"
#include "parts/chamber_parts.h"
#include "parts/design_sectors.h"
#include "tests/drawing/dxf_designs.h"

using namespace zelvanor;

namespace {

class PartsAsToday : public testing::TestWithParam<TDxfDesign> {};

void ExpectSame(TPoint a, TPoint b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
}

TEST_P(PartsAsToday, ConesKeepTheTemplatesRadiiSweepAndCorners) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TDesignSectors sectors = DesignSectors(state.results);
  const TPatternFigure templates[] = {PatternFigure("Diffúzor", state.results.diffuzor, sectors.diffuzor),
                                      PatternFigure("Konfúzor", state.results.konfuzor, sectors.konfuzor)};
  std::vector<TFlatPart> cones;
  for (const TFlatPart& part : ChamberParts(state.results, state.inputs, {})) {
    if (part.shape == TPartShape::Cone) cones.push_back(part);
  }
  ASSERT_EQ(cones.size(), std::size(templates));
  for (std::size_t i = 0; i < cones.size(); ++i) {
    const TPatternFigure& figure = templates[i];
    SCOPED_TRACE(figure.name.toStdString());
    const TFlatPart& part = cones[i];
    EXPECT_EQ(part.inner, figure.sector.inner);
    EXPECT_EQ(part.outer, figure.sector.outer);
    EXPECT_EQ(part.sweep, figure.sector.sweep);
    ASSERT_EQ(part.cut.size(), 4u);
    for (const TFigureLine& line : figure.lines) {
      if (line.ink == TInk::FirstEdge) {
        ExpectSame(part.cut[0].at, line.from);
        ExpectSame(part.cut[1].at, line.to);
      } else if (line.ink == TInk::SecondEdge) {
        ExpectSame(part.cut[3].at, line.from);
        ExpectSame(part.cut[2].at, line.to);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, PartsAsToday, testing::ValuesIn(kDxfDesigns), DxfDesignName);

}  // namespace
