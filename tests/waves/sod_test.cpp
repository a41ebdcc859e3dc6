// Sod's shock tube against the exact Riemann solution: the L1 error of the
// density at t = 0.2 falls with the cells at an observed order of at least
// 0.8, and the density stays within its initial bounds (no oscillations).

#include <gtest/gtest.h>

#include <cmath>

#include "tests/waves/exact_riemann.h"
#include "waves/verification_cases.h"

using namespace zelvanor;

namespace {

double DensityError(std::size_t cells) {
  const TCaseResult result = RunVerificationCase("sod", cells);
  const TRiemannSolution exact = SolveRiemann({1.0, 0.0, 1.0}, {0.125, 0.0, 0.1}, 1.4);
  double error = 0;
  for (std::size_t i = 0; i < result.flow.cells.size(); ++i) {
    const double rho = result.flow.cells[i].mass;
    EXPECT_GE(rho, 0.125 * (1 - 1e-9)) << "cell " << i;
    EXPECT_LE(rho, 1.0 * (1 + 1e-9)) << "cell " << i;
    const double s = (result.duct.x[i] - 0.5) / result.end_time;
    error += std::fabs(rho - SampleRiemann(exact, s).rho) * result.duct.dx;
  }
  EXPECT_DOUBLE_EQ(result.end_time, 0.2);
  return error;
}

TEST(SodShockTube, ExactSolutionHasItsKnownStarState) {
  // Toro 2009, Table 4.3, test 1: p* = 0.30313, u* = 0.92745.
  const TRiemannSolution exact = SolveRiemann({1.0, 0.0, 1.0}, {0.125, 0.0, 0.1}, 1.4);
  EXPECT_NEAR(exact.p_star, 0.30313, 5e-6);
  EXPECT_NEAR(exact.u_star, 0.92745, 5e-6);
}

TEST(SodShockTube, DensityErrorFallsAtOrderAboveZeroPointEight) {
  const double e200 = DensityError(200);
  const double e400 = DensityError(400);
  const double e800 = DensityError(800);
  const double order_first = std::log2(e200 / e400);
  const double order_second = std::log2(e400 / e800);
  RecordProperty("L1_200", std::to_string(e200));
  RecordProperty("L1_400", std::to_string(e400));
  RecordProperty("L1_800", std::to_string(e800));
  std::printf("L1 density error: 200 %.6f, 400 %.6f, 800 %.6f; order %.3f, %.3f\n", e200, e400, e800, order_first,
              order_second);
  EXPECT_GE(order_first, 0.8);
  EXPECT_GE(order_second, 0.8);
  EXPECT_LT(e800, 0.005);
}

}  // namespace
