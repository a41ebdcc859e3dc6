#include "engine/compute_chamber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/errors.h"
#include "tests/engine/expect_digits.h"
#include "tests/support/default_inputs.h"

using namespace zelvanor;

namespace {

TEST(ComputeChamber, DefaultDesign) {
  TDesignResults r;
  const TConeAngles angles = ComputeChamber(DefaultInputs(), r);
  EXPECT_TRUE(Agrees15(angles.diffuzor, "0.06108652381980154"));
  EXPECT_TRUE(Agrees15(angles.konfuzor, "0.1221730476396031"));
  EXPECT_EQ(r.Lr, 1065);  // 1.065 is inexact, a thousand times it is not
  EXPECT_EQ(r.D3, 75);
  EXPECT_EQ(r.D5, 30 * 0.62L);
  EXPECT_EQ(r.L1, 300);
  EXPECT_TRUE(Agrees15(r.L2, "367.8717482122426"));
  EXPECT_TRUE(Agrees15(r.L4, "229.6705692688836"));
  EXPECT_TRUE(Agrees15(r.L3, "282.2929671533156"));
  EXPECT_EQ(r.L5, 186);
  // ComputeChamber leaves the total and the patterns alone.
  EXPECT_EQ(r.L, 0);
  EXPECT_EQ(r.diffuzor.a, 0);
}

struct ChamberCase {
  const char* name;
  std::function<void(TDesignInputs&)> change;
  const char* L2;
  const char* L3;
  const char* L4;
};

class ChamberDesigns : public testing::TestWithParam<ChamberCase> {};

TEST_P(ChamberDesigns, SectionLengths) {
  const ChamberCase& c = GetParam();
  TDesignInputs in = DefaultInputs();
  c.change(in);
  TDesignResults r;
  ComputeChamber(in, r);
  EXPECT_TRUE(Agrees15(r.L2, c.L2));
  EXPECT_TRUE(Agrees15(r.L3, c.L3));
  EXPECT_TRUE(Agrees15(r.L4, c.L4));
}

INSTANTIATE_TEST_SUITE_P(Designs, ChamberDesigns,
                         testing::Values(ChamberCase{"fastest_engine", [](TDesignInputs& in) { in.ford = 30000; },
                                                     "367.8717482122426", "-569.7070328466844", "229.6705692688836"},
                                         ChamberCase{"narrowest_diffuser", [](TDesignInputs& in) { in.dsz = 0.1L; },
                                                     "12891.53730047147", "-12241.37258510592", "229.6705692688836"},
                                         ChamberCase{"widest_cones",
                                                     [](TDesignInputs& in) {
                                                       in.dsz = 85;
                                                       in.ksz = 85;
                                                     },
                                                     "1.968494929333290", "761.7979149149512", "2.467180311431057"},
                                         ChamberCase{"widest_tailpipe", [](TDesignInputs& in) { in.d5 = 2.4L; },
                                                     "367.8717482122426", "391.0199919667764", "12.21651964196189"}),
                         [](const testing::TestParamInfo<ChamberCase>& info) { return std::string(info.param.name); });

TEST(ComputeChamber, FastestEngineResonanceLength) {
  TDesignInputs in = DefaultInputs();
  in.ford = 30000;
  TDesignResults r;
  ComputeChamber(in, r);
  EXPECT_EQ(r.Lr, 213);
}

TEST(ComputeChamber, WidestTailpipeIsExact) {
  TDesignInputs in = DefaultInputs();
  in.d5 = 2.4L;
  TDesignResults r;
  ComputeChamber(in, r);
  EXPECT_EQ(r.D5, 72);
  EXPECT_EQ(r.L5, 720);
}

enum class Fault { kZeroDivide, kInvalidOp, kOverflow };

// How far the computation got: the results written before the fault.
enum class Reached { kNothing, kBeforeL2, kBeforeL4 };

struct FaultCase {
  const char* name;
  std::function<void(TDesignInputs&)> change;
  Fault fault;
  Reached reached;
};

class ChamberFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ChamberFaults, EndAtTheFaultingStep) {
  const FaultCase& c = GetParam();
  TDesignInputs in = DefaultInputs();
  c.change(in);
  constexpr long double kOld = -7;  // what a previous Calculate left
  TDesignResults r;
  for (long double* field : {&r.Lr, &r.D3, &r.D5, &r.L1, &r.L2, &r.L3, &r.L4, &r.L5}) *field = kOld;

  auto run = [&] { ComputeChamber(in, r); };
  switch (c.fault) {
    case Fault::kZeroDivide:
      EXPECT_THROW(run(), EZeroDivide);
      break;
    case Fault::kInvalidOp:
      EXPECT_THROW(run(), EInvalidOp);
      break;
    case Fault::kOverflow:
      EXPECT_THROW(run(), EOverflow);
      break;
  }
  const bool first_four = c.reached != Reached::kNothing;
  EXPECT_EQ(r.Lr != kOld, first_four);
  EXPECT_EQ(r.D3 != kOld, first_four);
  EXPECT_EQ(r.D5 != kOld, first_four);
  EXPECT_EQ(r.L1 != kOld, first_four);
  EXPECT_EQ(r.L2 != kOld, c.reached == Reached::kBeforeL4);
  EXPECT_EQ(r.L4, kOld);
  EXPECT_EQ(r.L3, kOld);
  EXPECT_EQ(r.L5, kOld);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ChamberFaults,
    testing::Values(
        FaultCase{"no_speed", [](TDesignInputs& in) { in.ford = 0; }, Fault::kZeroDivide, Reached::kNothing},
        FaultCase{"negative_zero_speed", [](TDesignInputs& in) { in.ford = -0.0L; }, Fault::kZeroDivide,
                  Reached::kNothing},
        FaultCase{"no_speed_no_wave",
                  [](TDesignInputs& in) {
                    in.ford = 0;
                    in.seb = 0;
                  },
                  Fault::kInvalidOp, Reached::kNothing},
        FaultCase{"no_speed_no_angle",
                  [](TDesignInputs& in) {
                    in.ford = 0;
                    in.szog = 0;
                  },
                  Fault::kInvalidOp, Reached::kNothing},
        FaultCase{"speed_beats_diffuser",
                  [](TDesignInputs& in) {
                    in.ford = 0;
                    in.dsz = 0;
                  },
                  Fault::kZeroDivide, Reached::kNothing},
        FaultCase{"flat_diffuser", [](TDesignInputs& in) { in.dsz = 0; }, Fault::kZeroDivide, Reached::kBeforeL2},
        FaultCase{"flat_diffuser_no_widening",
                  [](TDesignInputs& in) {
                    in.dsz = 0;
                    in.d3 = 1;
                  },
                  Fault::kInvalidOp, Reached::kBeforeL2},
        FaultCase{"flat_diffuser_no_header",
                  [](TDesignInputs& in) {
                    in.dsz = 0;
                    in.d1 = 0;
                  },
                  Fault::kInvalidOp, Reached::kBeforeL2},
        FaultCase{"flat_konfuzor", [](TDesignInputs& in) { in.ksz = 0; }, Fault::kZeroDivide, Reached::kBeforeL4},
        FaultCase{"flat_konfuzor_no_narrowing",
                  [](TDesignInputs& in) {
                    in.ksz = 0;
                    in.d5 = 2.5L;
                  },
                  Fault::kInvalidOp, Reached::kBeforeL4},
        FaultCase{"diffuser_angle_beyond_sine", [](TDesignInputs& in) { in.dsz = 6e20L; }, Fault::kInvalidOp,
                  Reached::kBeforeL2},
        FaultCase{"konfuzor_angle_beyond_sine", [](TDesignInputs& in) { in.ksz = -6e20L; }, Fault::kInvalidOp,
                  Reached::kBeforeL4},
        FaultCase{"huge_wave_speed", [](TDesignInputs& in) { in.seb = 1e4932L; }, Fault::kOverflow, Reached::kNothing},
        FaultCase{"vanishing_diffuser_angle", [](TDesignInputs& in) { in.dsz = 1e-4935L; }, Fault::kOverflow,
                  Reached::kBeforeL2}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Just inside 2^63 radians the sine and cosine are ordinary ones again.
TEST(ComputeChamber, AngleJustBelowTheSineLimitComputes) {
  TDesignInputs in = DefaultInputs();
  in.dsz = 5.2e20L;  // about 9.08e18 radians
  TDesignResults r;
  EXPECT_NO_THROW(ComputeChamber(in, r));
}

}  // namespace
