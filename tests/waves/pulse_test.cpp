// A 1 % pulse in a straight duct comes back to where it started after
// travelling to the far end and back: inverted from an open end, upright
// from a closed one, within one cell's travel time of the exact time.
// The exact time is that of simple-wave theory (Toro 2009, sec. 2.4; Thompson,
// Compressible-Fluid Dynamics, 1972, sec. 8.4): the pulse's peak runs at u + a
// of its own state, a reflection from a closed end keeps that speed, and one
// from an open end turns the peak into a trough running at a - u with
// a = 2 a0 - a_peak; at vanishing amplitude both are 2L/a0.

#include <gtest/gtest.h>

#include <cmath>

#include "waves/verification_cases.h"

using namespace zelvanor;

namespace {

struct TPulseRow {
  const char* name;
  bool open;
};

class PulseReturn : public testing::TestWithParam<TPulseRow> {};

TEST_P(PulseReturn, ReturnsAfterTwoLengthsOverTheSoundSpeed) {
  const TPulseRow row = GetParam();
  const TCaseResult result = RunVerificationCase(row.name);
  const double g = result.flow.gas.gamma;
  const double a0 = result.sound_speed;
  const double a_peak = a0 * std::pow(1 + result.amplitude, (g - 1) / (2 * g));
  const double u_peak = 2 * (a_peak - a0) / (g - 1);
  const double out = result.travel / 2 / (u_peak + a_peak);
  const double back = row.open ? result.travel / 2 / ((2 * a0 - a_peak) - u_peak) : out;
  const double exact = out + back;
  const double cell_time = result.duct.dx / a0;
  std::printf("%s: returned %+.5f at %.6f ms, exact %.6f ms, 2L/a0 %.6f ms, cell time %.6f ms\n", row.name,
              result.returned_change, result.return_time * 1e3, exact * 1e3, result.travel / a0 * 1e3,
              cell_time * 1e3);
  EXPECT_NEAR(result.return_time, exact, cell_time);
  if (row.open) {
    EXPECT_LT(result.returned_change, -0.5 * result.amplitude);
    EXPECT_NEAR(result.return_time, result.travel / a0, cell_time);
  } else {
    EXPECT_GT(result.returned_change, 0.5 * result.amplitude);
  }
}

INSTANTIATE_TEST_SUITE_P(Waves, PulseReturn,
                         testing::Values(TPulseRow{"pulse-open", true}, TPulseRow{"pulse-closed", false}),
                         [](const testing::TestParamInfo<TPulseRow>& info) {
                           return std::string(info.param.open ? "OpenEnd" : "ClosedEnd");
                         });

}  // namespace
