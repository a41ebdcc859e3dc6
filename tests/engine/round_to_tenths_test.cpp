#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/finalise_results.h"

using namespace zelvanor;

namespace {

struct RoundCase {
  const char* name;
  long double value;
  long double expected;
};

class RoundsToTenths : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundsToTenths, Value) {
  const RoundCase& c = GetParam();
  const long double rounded = RoundToTenths(c.value);
  EXPECT_EQ(rounded, c.expected);
  EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundsToTenths,
    testing::Values(RoundCase{"tie_down_to_even", 1.25L, 1.2L}, RoundCase{"tie_up_to_even", 1.75L, 1.8L},
                    RoundCase{"negative_tie", -0.25L, -0.2L}, RoundCase{"small_negative", -0.05L, 0},
                    RoundCase{"tiny_negative", -0.04L, 0}, RoundCase{"negative_zero", -0.0L, 0},
                    RoundCase{"belly", 282.2929671533156L, 282.3L}, RoundCase{"diffuser", 367.8717482122426L, 367.9L},
                    RoundCase{"angle", 21.97747423254847L, 22}, RoundCase{"exact", 18.6L, 18.6L},
                    RoundCase{"fast_engine_belly", -250.2459L, -250.2L},
                    RoundCase{"largest_integer", 9.2e17L, 9.2e17L}),
    [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

TEST(RoundToTenths, OutsideTheIntegerRangeIsInvalid) {
  EXPECT_THROW(RoundToTenths(9.3e17L), EInvalidOp);
  EXPECT_THROW(RoundToTenths(-9.3e17L), EInvalidOp);
  EXPECT_NO_THROW(RoundToTenths(-9.2e17L));
  EXPECT_THROW(RoundToTenths(1e4932L), EOverflow);  // ten times it leaves the extended range
}

TEST(FinaliseResults, ZeroesAfterInvalidInputAndRounds) {
  for (const bool parse_failed : {false, true}) {
    for (const bool out_of_range : {false, true}) {
      TDesignState state;
      state.ParseFailed = parse_failed;
      state.OutOfRange = out_of_range;
      state.results.L2 = 367.8717L;
      state.results.konfuzor.g = -1.25L;
      state.results.L = 99;
      FinaliseResults(state);
      const bool zeroed = parse_failed || out_of_range;
      EXPECT_EQ(state.results.L2, zeroed ? 0 : 367.9L);
      EXPECT_EQ(state.results.konfuzor.g, zeroed ? 0 : -1.2L);
      EXPECT_EQ(state.results.L, 99) << "the total is formed separately";
    }
  }
}

TEST(TotalLength, SumsTheRoundedSections) {
  TDesignResults r;
  r.L1 = 300;
  r.L2 = 367.9L;
  r.L3 = 282.3L;
  r.L4 = 229.7L;
  r.L5 = 186;
  // The sum of the rounded sections, not the rounded sum of the raw ones.
  EXPECT_EQ(RoundToTenths(TotalLength(r)), 1365.9L);
  EXPECT_NEAR(TotalLength(r), 1365.9L, 1e-12L);
}

}  // namespace
