#include "engine/solve_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <charconv>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/calculate_command.h"
#include "engine/parse_input_number.h"
#include "engine/validate_inputs.h"
#include "tests/support/default_inputs.h"
#include "tests/support/recording_window.h"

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
  // The exact crossing lies in the stretch found, within the closed form's
  // own rounding.
  const long double expected = c.solution(in, c.target);
  EXPECT_LE(outcome.solutions[0].low, expected * (1 + 1e-15L));
  EXPECT_GE(outcome.solutions[0].high, expected * (1 - 1e-15L));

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
  between.dsz = (outcome.solutions[0].high + outcome.solutions[1].low) / 2;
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


// Random designs, each input solved for every result: a target taken from
// what a Calculate shows at a random value of the input is found, in a
// stretch that holds that value unless the list stopped early, and every
// text found shows the target when a Calculate reads it.
class SolveFindsEveryShownValue : public testing::TestWithParam<TInputField> {};

}  // namespace

namespace zelvanor {
void PrintTo(const TInputField& field, std::ostream* os) { *os << field.name; }
}  // namespace zelvanor

namespace {

constexpr int kDesigns = 200;

// `value` as the shortest text that reads back to it, or with only a few
// digits, as a person would type it.
std::string TextOf(long double value, bool short_text) {
  char buffer[64];
  const auto end = short_text ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end.ptr);
}

// The window reads digits beyond the 19th not always to the nearest
// extended number: a text that it reads as `value` exactly, if one of up to
// 25 digits is.
std::optional<std::string> TextReadAs(long double value) {
  for (int digits = 18; digits <= 25; ++digits) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    const std::string text(buffer, end.ptr);
    if (ParseInputNumber(text, U'.') == value) return text;
  }
  return std::nullopt;
}

long double Uniform(std::mt19937_64& random, TInputRange range) {
  return std::uniform_real_distribution<long double>(range.low, range.high)(random);
}

// The inputs at random within their ranges, as texts of four digits.
std::map<std::string, std::string> RandomDesign(std::mt19937_64& random) {
  for (;;) {
    std::map<std::string, std::string> texts;
    TDesignInputs in = DefaultInputs();
    for (const TInputField& field : kInputFields) {
      char buffer[64];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, Uniform(random, InputRange(field, in)),
                                     std::chars_format::general, 4);
      texts[std::string(field.name)] = std::string(buffer, end.ptr);
      in.*field.value = *ParseInputNumber(texts[std::string(field.name)], U'.');
    }
    // Four digits may round just past a bound.
    if (!InputsOutOfRange(in)) return texts;
  }
}

TDesignInputs InputsOf(const std::map<std::string, std::string>& texts) {
  TDesignInputs in;
  for (const TInputField& field : kInputFields) in.*field.value = *ParseInputNumber(texts.at(std::string(field.name)), U'.');
  return in;
}

// The result texts of a Calculate from `texts`; empty after a message.
std::map<std::string, std::string> Calculated(const std::map<std::string, std::string>& texts) {
  TRecordingWindow window;
  window.inputs = texts;
  TDesignState state;
  CalculateCommand(window, state, U'.');
  if (!window.messages.empty()) return {};
  return window.texts;
}

// The results at a random value of `input` in `range` that makes a valid
// Calculate, which `texts` take; empty when a hundred tries do not.
std::map<std::string, std::string> AtRandomValue(std::mt19937_64& random, std::map<std::string, std::string>& texts,
                                                 const TInputField& input, TInputRange range, bool short_text) {
  std::map<std::string, std::string> shown;
  for (int attempt = 0; attempt < 100 && shown.empty(); ++attempt) {
    texts[std::string(input.name)] = TextOf(Uniform(random, range), short_text);
    shown = Calculated(texts);
  }
  return shown;
}

std::string Described(const std::map<std::string, std::string>& texts) {
  std::string out;
  for (const auto& [name, text] : texts) out += name + "=" + text + " ";
  return out;
}

TEST_P(SolveFindsEveryShownValue, ForEveryResult) {
  const TInputField& input = GetParam();
  const std::string name(input.name);
  const auto place = std::find_if(kInputFields.begin(), kInputFields.end(),
                                  [&](const TInputField& f) { return f.name == input.name; }) - kInputFields.begin();
  std::mt19937_64 random(20240611 + static_cast<unsigned>(place));
  for (int design = 0; design < kDesigns; ++design) {
    std::map<std::string, std::string> texts = RandomDesign(random);
    const TInputScan scan = ScanInput(InputsOf(texts), input);
    ASSERT_LE(scan.range.low, scan.range.high) << Described(texts);
    // Between the valid values at the ends of the grid: d3 must also stay
    // above d5.
    const auto valid = [](const TScanPoint& p) { return p.valid; };
    const TInputRange valid_range{std::find_if(scan.grid.begin(), scan.grid.end(), valid)->x,
                                  std::find_if(scan.grid.rbegin(), scan.grid.rend(), valid)->x};
    const std::map<std::string, std::string> shown = AtRandomValue(random, texts, input, valid_range, design % 2 == 0);
    ASSERT_FALSE(shown.empty()) << Described(texts);
    const long double at = *ParseInputNumber(texts[name], U'.');

    for (const TResultField& result : kResultFields) {
      const std::string& target = shown.at(std::string(result.name));
      SCOPED_TRACE(Described(texts) + "--solve " + name + " --for " + std::string(result.name) + "=" + target);
      const TSolveOutcome outcome = SolveInput(scan, result, *ParseInputNumber(target, U'.'), U'.');
      if (!outcome.depends) {
        std::map<std::string, std::string> elsewhere = texts;
        EXPECT_EQ(AtRandomValue(random, elsewhere, input, valid_range, false)[std::string(result.name)], target)
            << elsewhere[name];
        continue;
      }
      ASSERT_FALSE(outcome.solutions.empty());
      bool holds_the_value = false;
      for (const TSolution& solution : outcome.solutions) {
        holds_the_value |= solution.low <= at && at <= solution.high;
        const long double read = *ParseInputNumber(solution.text, U'.');
        EXPECT_TRUE(solution.low <= read && read <= solution.high) << solution.text;
        std::map<std::string, std::string> solved = texts;
        solved[name] = solution.text;
        EXPECT_EQ(Calculated(solved)[std::string(result.name)], target) << solution.text;
      }
      EXPECT_TRUE(holds_the_value || outcome.more);
      // The stretches end where the target stops showing.
      for (const long double outside : {std::nextafter(outcome.solutions.front().low, -1.0L),
                                        std::nextafter(outcome.solutions.back().high, 1e9L)}) {
        if (outside < scan.range.low || outside > scan.range.high) continue;
        std::map<std::string, std::string> beyond = texts;
        const std::optional<std::string> text = TextReadAs(outside);
        if (!text) continue;
        beyond[name] = *text;
        EXPECT_NE(Calculated(beyond)[std::string(result.name)], target) << beyond[name];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SolveFindsEveryShownValue, testing::ValuesIn(kInputFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
