// The slider-crank, the port's area and the orifice flow against values
// worked by hand from their formulas.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "waves/engine_port.h"

using namespace zelvanor;

namespace {

TEST(SliderCrank, TravelIsZeroAtTopAndTheStrokeAtBottom) {
  const TEngine engine;
  EXPECT_NEAR(PistonTravel(engine, 0), 0, 1e-15);
  EXPECT_NEAR(PistonTravel(engine, 180), engine.stroke, 1e-15);
  // At 90 degrees: r + l - sqrt(l^2 - r^2).
  const double r = engine.stroke / 2;
  EXPECT_NEAR(PistonTravel(engine, 90), r + engine.rod - std::sqrt(engine.rod * engine.rod - r * r), 1e-15);
  const double piston = std::numbers::pi / 4 * engine.bore * engine.bore;
  EXPECT_NEAR(CylinderVolume(engine, 180) / CylinderVolume(engine, 0), engine.compression_ratio, 1e-12);
  EXPECT_NEAR(CylinderVolume(engine, 180) - CylinderVolume(engine, 0), piston * engine.stroke, 1e-15);
}

struct TPortRow {
  double crank;
  bool open;
};

class PortOpening : public testing::TestWithParam<TPortRow> {};

TEST_P(PortOpening, OpensSymmetricAboutBottomCentre) {
  const TEngine engine;
  const TPortRow row = GetParam();
  const double area = PortArea(engine, row.crank, 142);
  if (!row.open) {
    EXPECT_EQ(area, 0);
    return;
  }
  const double expected = engine.port_width * (PistonTravel(engine, row.crank) - PistonTravel(engine, 109));
  EXPECT_NEAR(area, expected, 1e-15);
  EXPECT_GT(area, 0);
  EXPECT_NEAR(area, PortArea(engine, 360 - row.crank, 142), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Waves, PortOpening,
                         testing::Values(TPortRow{0, false}, TPortRow{108.9, false}, TPortRow{120, true},
                                         TPortRow{180, true}, TPortRow{250, true}, TPortRow{251.1, false}));

TEST(PortFlow, ChokedFlowIsTheCriticalMassFlow) {
  TEngine engine;
  engine.discharge = 1;
  const TGas gas{1.4, 287};
  const double volume = 1e-4;
  const TCylinder cylinder{5e5 * volume / (287 * 1000), 1000};
  const TPrimitive pipe{1e5 / (287 * 300), 0, 1e5};
  const TPortFlow flow = PortFlow(cylinder, volume, pipe, 1e-4, 7e-4, engine, gas);
  // m = A p0 / sqrt(R T0) sqrt(g) (2/(g+1))^((g+1)/(2(g-1))).
  const double critical = 1e-4 * 5e5 / std::sqrt(287 * 1000.0) * std::sqrt(1.4) * std::pow(2 / 2.4, 2.4 / 0.8);
  EXPECT_NEAR(flow.mass / critical, 1, 1e-12);
  EXPECT_NEAR(flow.energy, flow.mass * gas.Cp() * 1000, 1e-9);
  // Reversed, the flow runs back into the cylinder.
  const TCylinder low{0.5e5 * volume / (287 * 1000), 1000};
  EXPECT_LT(PortFlow(low, volume, pipe, 1e-4, 7e-4, engine, gas).mass, 0);
}

}  // namespace
