#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/errors.h"
#include "report/format_fixed.h"

using namespace zelvanor;

namespace {

struct FormatCase {
  const char* name;
  long double value;
  int width;
  int decimals;
  std::string expected;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatFixedRule : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedRule, Text) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected);
}

constexpr long double kTwoTo120 = 0x1p120L;

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatFixedRule,
    testing::Values(
        // The ratio fields: width 1, two decimals, never padded.
        FormatCase{"ratio_2_5", 2.5L, 1, 2, "2.50"}, FormatCase{"ratio_0_62", 0.62L, 1, 2, "0.62"},
        FormatCase{"ratio_half_up_0_625", 0.625L, 1, 2, "0.63"},
        FormatCase{"ratio_half_up_0_125", 0.125L, 1, 2, "0.13"},
        FormatCase{"ratio_stored_below_half_2_675", 2.675L, 1, 2, "2.68"},
        FormatCase{"ratio_stored_below_half_1_005", 1.005L, 1, 2, "1.01"},
        FormatCase{"ratio_12_25", 12.25L, 1, 2, "12.25"}, FormatCase{"ratio_123_456", 123.456L, 1, 2, "123.46"},
        FormatCase{"ratio_ten", 10.0L, 1, 2, "10.00"}, FormatCase{"ratio_zero", 0.0L, 1, 2, "0.00"},
        // One decimal in the 7-wide fields.
        FormatCase{"zero", 0.0L, 7, 1, "    0.0"}, FormatCase{"engine_speed", 6000.0L, 7, 1, " 6000.0"},
        FormatCase{"tailpipe_diameter", 18.6L, 7, 1, "   18.6"},
        FormatCase{"half_up_6000_05", 6000.05L, 7, 1, " 6000.1"},
        FormatCase{"half_up_0_15_stored_below_half", 0.15L, 7, 1, "    0.2"},
        FormatCase{"half_up_0_05", 0.05L, 7, 1, "    0.1"}, FormatCase{"below_half_0_04", 0.04L, 7, 1, "    0.0"},
        FormatCase{"only_the_first_dropped_digit_decides", 0.0449999L, 7, 1, "    0.0"},
        FormatCase{"carry_into_new_digit_99_96", 99.96L, 7, 1, "  100.0"},
        FormatCase{"carry_into_new_digit_9_96", 9.96L, 7, 1, "   10.0"},
        FormatCase{"negative_half_away_from_zero", -0.05L, 7, 1, "   -0.1"},
        FormatCase{"negative_belly_length", -12.34L, 7, 1, "  -12.3"},
        FormatCase{"negative_rounds_to_zero", -0.04L, 7, 1, "   -0.0"},
        FormatCase{"negative_zero", -0.0L, 7, 1, "   -0.0"},
        FormatCase{"negative_denormal", -std::numeric_limits<long double>::denorm_min(), 7, 1, "   -0.0"},
        FormatCase{"positive_denormal", std::numeric_limits<long double>::denorm_min(), 7, 1, "    0.0"},
        FormatCase{"exactly_fills_width", 12345.6L, 7, 1, "12345.6"},
        FormatCase{"too_wide_written_whole", 1234567.8L, 7, 1, "1234567.8"},
        FormatCase{"nineteen_digits_kept", 123456789012345678.0L, 7, 1, "123456789012345678.0"},
        FormatCase{"digits_beyond_n_read_zero", 12345678901234567891.0L, 7, 1, "12345678901234567890.0"},
        FormatCase{"ten_to_the_twenty", 1e20L, 7, 1, "100000000000000000000.0"},
        // The cone table: width 10.
        FormatCase{"cone_zero", 0.0L, 10, 1, "       0.0"}, FormatCase{"cone_angle", 43.9L, 10, 1, "      43.9"},
        FormatCase{"cone_negative", -569.65L, 10, 1, "    -569.7"},
        // Exponent form from 2^120 on: width - 8 digits, at least 2.
        FormatCase{"exponent_two_to_120_cone", kTwoTo120, 10, 1, " 1.3E+0036"},
        FormatCase{"exponent_two_to_120_physical", kTwoTo120, 7, 1, " 1.3E+0036"},
        FormatCase{"exponent_two_to_120_ratio", kTwoTo120, 1, 2, " 1.3E+0036"},
        FormatCase{"exponent_negative", -kTwoTo120, 10, 1, "-1.3E+0036"},
        FormatCase{"exponent_four_digits", kTwoTo120, 12, 1, " 1.329E+0036"},
        FormatCase{"exponent_at_most_18_digits", kTwoTo120, 30, 1, "     1.32922799578491587E+0036"},
        FormatCase{"exponent_nineteen_digit_n_cut_late", 1.46e38L, 10, 1, " 1.4E+0038"},
        FormatCase{"exponent_nineteen_digit_n_four_digits", 1.46e38L, 12, 1, " 1.460E+0038"},
        FormatCase{"exponent_nineteen_digit_n_rounds_up", 1.599e38L, 10, 1, " 1.6E+0038"},
        FormatCase{"exponent_carry_into_next_power", 9.96e40L, 10, 1, " 1.0E+0041"},
        FormatCase{"exponent_near_the_top", 1e4932L, 10, 1, " 1.0E+4932"},
        FormatCase{"exponent_largest_nineteen_digit_n", std::numeric_limits<long double>::max(), 10, 1, " 1.1E+4932"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(FormatFixed, FixedFormJustBelowTwoTo120) {
  const long double below = std::nextafter(kTwoTo120, 0.0L);
  const std::string text = FormatFixed(below, 10, 1);
  // 1329227995784915872831749466242416640 carried to 19 digits (the last
  // one or two may differ by the scaling's rounding), then zeros, then one
  // decimal.
  EXPECT_EQ(text.size(), 39U) << text;
  EXPECT_EQ(text.substr(0, 17), "13292279957849158") << text;
  EXPECT_EQ(text.substr(19), std::string(18, '0') + ".0") << text;
  EXPECT_EQ(text.find('E'), std::string::npos) << text;
}

TEST(FormatFixed, RejectsValuesTheDesignStateCannotHold) {
  EXPECT_THROW(FormatFixed(std::numeric_limits<long double>::infinity(), 7, 1), EInvalidOp);
  EXPECT_THROW(FormatFixed(-std::numeric_limits<long double>::infinity(), 7, 1), EInvalidOp);
  EXPECT_THROW(FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 7, 1), EInvalidOp);
  EXPECT_THROW(FormatFixed(1.0L, 7, 0), std::invalid_argument);
}

}  // namespace
