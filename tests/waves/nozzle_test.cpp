// Steady flow through the converging-diverging duct against the area-Mach
// relation, subsonic throughout and choked with a supersonic exit.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/waves/area_mach.h"
#include "waves/verification_cases.h"

using namespace zelvanor;

namespace {

struct TNozzleRow {
  const char* name;
  double back_over_stagnation;
  bool choked;
};

class NozzleFlow : public testing::TestWithParam<TNozzleRow> {};

TEST_P(NozzleFlow, MachFollowsTheAreaMachRelationWithinHalfAPercent) {
  const TNozzleRow row = GetParam();
  const TCaseResult result = RunVerificationCase(row.name);
  const double g = result.flow.gas.gamma;
  const double throat = NozzleArea(0.5);
  // A subsonic duct's sonic area follows from the exit's pressure; a choked
  // one's is the throat.
  const double sonic_area =
      row.choked ? throat : NozzleArea(1.0) / AreaRatio(MachFromPressureRatio(row.back_over_stagnation, g), g);
  double worst = 0;
  for (std::size_t i = 0; i < result.flow.cells.size(); ++i) {
    const double x = result.duct.x[i];
    const TPrimitive w = ToPrimitive(result.flow.cells[i], result.flow.gas);
    const double mach = w.u / std::sqrt(g * w.p / w.rho);
    const double exact = MachFromAreaRatio(NozzleArea(x) / sonic_area, g, row.choked && x > 0.5);
    worst = std::max(worst, std::fabs(mach / exact - 1));
    EXPECT_NEAR(mach / exact, 1, 0.005) << row.name << " at x = " << x;
  }
  std::printf("%s: largest Mach error %.4f %%\n", row.name, worst * 100);
}

INSTANTIATE_TEST_SUITE_P(Waves, NozzleFlow,
                         testing::Values(TNozzleRow{"nozzle-subsonic", 0.95, false},
                                         TNozzleRow{"nozzle-choked", 0.05, true}),
                         [](const testing::TestParamInfo<TNozzleRow>& info) {
                           return std::string(info.param.choked ? "Choked" : "Subsonic");
                         });

}  // namespace
