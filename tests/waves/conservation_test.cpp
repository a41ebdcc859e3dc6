// A closed duct of changing area keeps its mass and energy to round-off
// over 100000 steps: the walls pass neither, and friction against a wall at
// rest takes momentum only.

#include <gtest/gtest.h>

#include <cmath>

#include "waves/duct_flow.h"

using namespace zelvanor;

namespace {

struct TClosedRow {
  const char* name;
  bool friction;
};

class ClosedDuct : public testing::TestWithParam<TClosedRow> {};

TEST_P(ClosedDuct, KeepsMassAndEnergyOverTenToTheFiveSteps) {
  const TClosedRow row = GetParam();
  // A cone joined to a cylinder, 24 cells, with a pressure step in it.
  const TDuct duct = MakeDuct(0.24, 0.01, [](double x) { return x < 0.12 ? 1e-3 * (1 + 4 * x) : 1.48e-3; });
  TDuctFlow flow;
  flow.gas = {1.35, 287};
  for (const double x : duct.x) {
    const double p = x < 0.08 ? 3e5 : 1e5;
    flow.cells.push_back(ToConserved({p / (287 * (x < 0.08 ? 900 : 400)), 0, p}, flow.gas));
  }
  const double mass = TotalMass(duct, flow);
  const double energy = TotalEnergy(duct, flow);
  TDuctScratch scratch;
  TWallExchange wall;
  wall.friction = row.friction;
  const TDuctEnd closed;
  for (int step = 0; step < 100000; ++step) {
    const double dt = StableTimeStep(duct, flow, 0.9);
    ASSERT_FALSE(AdvanceDuct(duct, flow, dt, closed, closed, wall, scratch).has_value()) << "step " << step;
  }
  // 1e5 steps of sums over 24 cells: a few hundred ulps.
  EXPECT_NEAR(TotalMass(duct, flow) / mass, 1, 1e-12);
  EXPECT_NEAR(TotalEnergy(duct, flow) / energy, 1, 1e-12);
  // And it did move: the step has spread.
  EXPECT_LT(ToPrimitive(flow.cells[0], flow.gas).p, 2.9e5);
}

INSTANTIATE_TEST_SUITE_P(Waves, ClosedDuct,
                         testing::Values(TClosedRow{"Inviscid", false}, TClosedRow{"WithFriction", true}),
                         [](const testing::TestParamInfo<TClosedRow>& info) { return std::string(info.param.name); });

TEST(ClosedDuct, StaysAtRestInAnyArea) {
  const TDuct duct = MakeDuct(0.3, 0.01, [](double x) { return 1e-3 * (1 + 20 * x * x); });
  TDuctFlow flow;
  flow.gas = {1.4, 287};
  flow.cells.assign(duct.Cells(), ToConserved({1.2, 0, 1e5}, flow.gas));
  TDuctScratch scratch;
  for (int step = 0; step < 1000; ++step) {
    ASSERT_FALSE(AdvanceDuct(duct, flow, 1e-5, {}, {}, {}, scratch).has_value());
  }
  for (const TConserved& q : flow.cells) {
    EXPECT_NEAR(q.momentum, 0, 1e-9);
    EXPECT_NEAR(ToPrimitive(q, flow.gas).p / 1e5, 1, 1e-12);
  }
}

}  // namespace
