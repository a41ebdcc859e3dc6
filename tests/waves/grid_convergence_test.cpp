// The port's pressure over the settled cycle on 2 mm and on 1 mm cells
// differs by at most 2 % of its peak. Some 400 million cell updates: run in
// the normal build only (label slow), not under the sanitizers.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/design_for.h"
#include "waves/chamber_run.h"

using namespace zelvanor;

namespace {

TEST(ChamberGridConvergence, PortPressureOnTwoAndOneMillimetreCellsAgreesWithinTwoPercentOfItsPeak) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  TWaveSettings settings;
  settings.cell_length = 0.002;
  const TWaveRun coarse = RunChamber(shape, 6000, 142, settings);
  settings.cell_length = 0.001;
  const TWaveRun fine = RunChamber(shape, 6000, 142, settings);
  ASSERT_TRUE(coarse.settled);
  ASSERT_TRUE(fine.settled);
  double peak = 0;
  double worst = 0;
  for (std::size_t j = 0; j < fine.port_pressure.size(); ++j) {
    peak = std::max(peak, fine.port_pressure[j]);
    worst = std::max(worst, std::fabs(fine.port_pressure[j] - coarse.port_pressure[j]));
  }
  std::printf("largest difference %.3f kPa of a %.3f kPa peak (%.3f %%)\n", worst / 1000, peak / 1000,
              worst / peak * 100);
  EXPECT_LE(worst, 0.02 * peak);
}

}  // namespace
