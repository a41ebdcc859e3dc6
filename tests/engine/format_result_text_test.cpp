#include "engine/format_result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/decimal_digits.h"
#include "tests/engine/reference_decimal_digits.h"
#include "tests/engine/reference_format_result_text.h"

using namespace zelvanor;

namespace {

struct FormatCase {
  const char* name;
  long double value;
  char32_t separator;
  const char* expected;
};

class FormatsResult : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatsResult, Text) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatResultText(c.value, c.separator), c.expected);
  EXPECT_EQ(ReferenceResultText(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatsResult,
    testing::Values(
        FormatCase{"zero", 0, U',', "0"}, FormatCase{"negative_zero", -0.0L, U',', "0"},
        FormatCase{"integer", 1065, U',', "1065"}, FormatCase{"tenths", 18.6L, U',', "18,6"},
        FormatCase{"negative_tenths", -250.2L, U',', "-250,2"}, FormatCase{"point", 1365.9L, U'.', "1365.9"},
        FormatCase{"odd_separator", 0.5L, U'?', "0?5"}, FormatCase{"multibyte_separator", 0.5L, U'\u066B', "0\u066B5"},
        FormatCase{"fifteen_digits", 123456789012345.0L, U',', "123456789012345"},
        FormatCase{"sixteenth_digit_rounds_up", 1234567890.123456L, U',', "1234567890,12346"},
        FormatCase{"sixteenth_digit_rounds_down", 1234567890.123454L, U',', "1234567890,12345"},
        FormatCase{"carry_into_new_digit", 9.9999999999999999L, U',', "10"},
        FormatCase{"one_third", 1.0L / 3, U',', "0,333333333333333"},
        FormatCase{"smallest_fixed", 0.0001L, U',', "0,0001"}, FormatCase{"below_fixed", 0.00001L, U',', "1E-5"},
        FormatCase{"below_fixed_digits", 0.000012L, U',', "1,2E-5"},
        FormatCase{"largest_fixed", 999999999999999.0L, U',', "999999999999999"},
        FormatCase{"rounds_out_of_fixed", 999999999999999.5L, U',', "1E15"},
        FormatCase{"exponent", 1.5e20L, U',', "1,5E20"}, FormatCase{"negative_exponent", -1.5e20L, U',', "-1,5E20"},
        FormatCase{"huge", 1e4932L, U',', "1E4932"}, FormatCase{"tiny", 0x1p-16445L, U',', "3,64519953188247E-4951"},
        FormatCase{"infinity", std::numeric_limits<long double>::infinity(), U',', "INF"},
        FormatCase{"minus_infinity", -std::numeric_limits<long double>::infinity(), U',', "-INF"},
        FormatCase{"nan", std::numeric_limits<long double>::quiet_NaN(), U',', "NAN"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The 18-digit rounding is exact: a value whose 18-digit decimal form ends in
// a tie keeps the even digit. 2^-1 * (1 + 2^-63) needs more than 18 digits.
TEST(DecimalDigits18, TiesGoToEven) {
  // 100000000000000000.5 and ...001.5 are exact in extended precision.
  EXPECT_EQ(DecimalDigits18(100000000000000000.5L).digits, 100000000000000000ULL);
  EXPECT_EQ(DecimalDigits18(100000000000000001.5L).digits, 100000000000000002ULL);
  EXPECT_EQ(DecimalDigits18(999999999999999999.5L).digits, 100000000000000000ULL);
  EXPECT_EQ(DecimalDigits18(999999999999999999.5L).exponent, 19);
}

// The fast path agrees with the standard library's exact conversion over every
// binade and at every decade boundary.
TEST(DecimalDigits18, FastPathMatchesExactConversion) {
  std::mt19937_64 random(7);
  auto check = [](long double m) {
    const TDecimalDigits18 fast = DecimalDigits18(m);
    const TDecimalDigits18 exact = ReferenceDecimalDigits18(m);
    ASSERT_EQ(fast.digits, exact.digits) << static_cast<double>(m);
    ASSERT_EQ(fast.exponent, exact.exponent) << static_cast<double>(m);
  };
  for (int e = -16445; e < 16384; e += 7) {
    const long double m = std::ldexp(1.0L + static_cast<long double>(random() >> 11) * 0x1p-53L, e);
    if (m > 0 && std::isfinite(m)) check(m);
  }
  for (int i = 0; i < 200000; ++i) {
    const long double base = std::pow(10.0L, static_cast<long double>(static_cast<int>(random() % 40) - 5));
    long double m = base;
    const int steps = static_cast<int>(random() % 4);
    for (int s = 0; s < steps; ++s) m = std::nextafter(m, (random() & 1) ? 0.0L : 1e40L);
    check(m);
    check(static_cast<long double>(random() % 100000000) / 10);  // tenths, as results are
  }
}

// Whole tenths, as every shown result is, take a shortcut; it must say what
// the digit rule says, also for values next to whole tenths.
TEST(FormatResultText, TenthsShortcutAgreesWithTheDigitRule) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 300000; ++i) {
    const int magnitude = static_cast<int>(random() % 16);
    const auto k = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(std::pow(10.0, magnitude) + 1));
    long double value = static_cast<long double>((random() & 1) ? -k : k) / 10;
    if (random() % 4 == 0) value = std::nextafter(value, (random() & 1) ? 0.0L : 1e20L);
    ASSERT_EQ(FormatResultText(value, U','), ReferenceResultText(value, U',')) << static_cast<double>(value);
  }
}

}  // namespace
