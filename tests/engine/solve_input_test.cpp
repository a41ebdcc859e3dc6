#include "engine/solve_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/parse_input_number.h"
#include "tests/support/default_inputs.h"

using namespace zelvanor;

namespace {

constexpr char32_t kSeparator = U',';

const TInputField& Input(std::string_view name) {
  return *std::find_if(kInputFields.begin(), kInputFields.end(), [&](const TInputField& f) { return f.name == name; });
}

const TResultField& Result(std::string_view name) {
  return *std::find_if(kResultFields.begin(), kResultFields.end(),
                       [&](const TResultField& f) { return f.name == name; });
}

long double Radians(long double degrees) { return degrees * std::acos(-1.0L) / 180; }

// The chamber's formulas written out once more, through the C library's
// trigonometry rather than the program's.
long double ResonanceLength(const TDesignInputs& in) { return in.seb * in.szog / (12 * in.ford) * 1000; }
long double DiffuserLength(const TDesignInputs& in) {
  return (in.d1 * in.d3 - in.d1) / (2 * std::tan(Radians(in.dsz)));
}
// The first coordinate of the far end of the diffuser's outer arc.
long double DiffuserOuterEnd(const TDesignInputs& in) {
  const long double sine = std::sin(Radians(in.dsz));
  return std::cos(Radians(360 * sine)) * (in.d1 * in.d3 / (2 * sine));
}

// Within the half tenth either side of the value shown.
bool Shows(long double value, long double target) { return std::fabs(value - target) <= 0.05L; }

struct TClosedFormCase {
  const char* name;
  std::function<void(TDesignInputs&)> given;
  std::string_view input;
  std::string_view result;
  long double target;
  std::function<long double(const TDesignInputs&, long double)> solution;  // closed form
  std::function<long double(const TDesignInputs&)> forward;
};

class SolveClosedForm : public testing::TestWithParam<TClosedFormCase> {};

TEST_P(SolveClosedForm, MeetsTheClosedFormAndItsTextShowsTheTarget) {
  const TClosedFormCase& c = GetParam();
  TDesignInputs in = DefaultInputs();
  c.given(in);
  const TSolveOutcome outcome = SolveInput(in, Input(c.input), Result(c.result), c.target, kSeparator);
  ASSERT_EQ(outcome.solutions.size(), 1U);
  const long double expected = c.solution(in, c.target);
  EXPECT_NEAR(outcome.solutions[0].value, expected, expected * 1e-15L);

  const std::optional<long double> read = ParseInputNumber(outcome.solutions[0].text, kSeparator);
  ASSERT_TRUE(read) << outcome.solutions[0].text;
  TDesignInputs at = in;
  at.*Input(c.input).value = *read;
  EXPECT_TRUE(Shows(c.forward(at), c.target)) << outcome.solutions[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Results, SolveClosedForm,
    testing::Values(
        TClosedFormCase{"rpm_for_a_metre", [](TDesignInputs&) {}, "ford", "er", 1000,
                        [](const TDesignInputs& in, long double lr) { return in.seb * in.szog * 1000 / (12 * lr); },
                        ResonanceLength},
        TClosedFormCase{"rpm_with_faster_wave", [](TDesignInputs& in) { in.seb = 600; }, "ford", "er", 850.3L,
                        [](const TDesignInputs& in, long double lr) { return in.seb * in.szog * 1000 / (12 * lr); },
                        ResonanceLength},
        TClosedFormCase{"rpm_at_top_of_range", [](TDesignInputs&) {}, "ford", "er", 213,
                        [](const TDesignInputs& in, long double lr) { return in.seb * in.szog * 1000 / (12 * lr); },
                        ResonanceLength},
        TClosedFormCase{"port_angle", [](TDesignInputs&) {}, "szog", "er", 1200,
                        [](const TDesignInputs& in, long double lr) { return lr * 12 * in.ford / (in.seb * 1000); },
                        ResonanceLength},
        TClosedFormCase{"diffuser_angle", [](TDesignInputs&) {}, "dsz", "el2", 350,
                        [](const TDesignInputs& in, long double l2) {
                          return std::atan((in.d1 * in.d3 - in.d1) / (2 * l2)) * 180 / std::acos(-1.0L);
                        },
                        DiffuserLength},
        TClosedFormCase{"shallow_diffuser", [](TDesignInputs&) {}, "dsz", "el2", 2000,
                        [](const TDesignInputs& in, long double l2) {
                          return std::atan((in.d1 * in.d3 - in.d1) / (2 * l2)) * 180 / std::acos(-1.0L);
                        },
                        DiffuserLength},
        TClosedFormCase{"belly_factor", [](TDesignInputs&) {}, "d3", "ed3", 120,
                        [](const TDesignInputs& in, long double d3) { return d3 / in.d1; },
                        [](const TDesignInputs& in) { return in.d1 * in.d3; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveInput, SeparatedSolutionsOfAResultThatTurnsBack) {
  // The diffuser's c falls from far out to below zero and climbs back as its
  // half-angle grows: 20 mm is met once on each side.
  const TDesignInputs in = DefaultInputs();
  const TSolveOutcome outcome = SolveInput(in, Input("dsz"), Result("ecd"), 20, kSeparator);
  ASSERT_EQ(outcome.solutions.size(), 2U);
  for (const TSolution& solution : outcome.solutions) {
    TDesignInputs at = in;
    at.dsz = *ParseInputNumber(solution.text, kSeparator);
    EXPECT_TRUE(Shows(DiffuserOuterEnd(at), 20)) << solution.text;
  }
  TDesignInputs between = in;
  between.dsz = (outcome.solutions[0].value + outcome.solutions[1].value) / 2;
  EXPECT_LT(DiffuserOuterEnd(between), 0);
}

struct TUnreachedCase {
  const char* name;
  std::function<void(TDesignInputs&)> given;
  std::string_view input;
  std::string_view result;
  long double target;
  std::optional<long double> lowest;  // shown over the valid range
  std::optional<long double> highest;
};

class SolveUnreached : public testing::TestWithParam<TUnreachedCase> {};

TEST_P(SolveUnreached, FindsNothingAndTellsWhatIsShown) {
  const TUnreachedCase& c = GetParam();
  TDesignInputs in = DefaultInputs();
  c.given(in);
  const TSolveOutcome outcome = SolveInput(in, Input(c.input), Result(c.result), c.target, kSeparator);
  EXPECT_TRUE(outcome.solutions.empty());
  EXPECT_EQ(outcome.lowest, c.lowest);
  EXPECT_EQ(outcome.highest, c.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SolveUnreached,
    testing::Values(
        // 540 * 142 * 1000 / 12 over 30000 and over 100 rpm.
        TUnreachedCase{"resonance_too_short", [](TDesignInputs&) {}, "ford", "er", 5, 213, 63900},
        TUnreachedCase{"far_beyond_rounding", [](TDesignInputs&) {}, "ford", "er", 1e300L, 213, 63900},
        // d3 = 2 would give 60 mm, but with d5 = 3 the belly factor must be
        // at least 3.1: 93 mm to 20 * 30.
        TUnreachedCase{"only_in_the_invalid_part", [](TDesignInputs& in) { in.d5 = 3; }, "d3", "ed3", 60, 93, 600},
        TUnreachedCase{"other_input_out_of_range", [](TDesignInputs& in) { in.d1 = 200; }, "ford", "er", 1000,
                       std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveInput, RangeOfTheTailpipeFactorFollowsTheBelly) {
  TDesignInputs in = DefaultInputs();
  in.d3 = 4;
  const TSolveOutcome outcome = SolveInput(in, Input("d5"), Result("ed5"), 30, kSeparator);
  EXPECT_EQ(outcome.range.low, 0.1L);
  EXPECT_EQ(outcome.range.high, 4 - 0.1L);
  ASSERT_EQ(outcome.solutions.size(), 1U);
  EXPECT_EQ(outcome.solutions[0].text, "1");
}

}  // namespace
