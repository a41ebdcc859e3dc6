#include "engine/parse_input_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/powers_of_ten.h"

using namespace zelvanor;

namespace {

struct AcceptCase {
  const char* name;
  const char* text;
  char32_t separator;
  long double expected;
};

class ParseAccepts : public testing::TestWithParam<AcceptCase> {};

TEST_P(ParseAccepts, GivesTheValue) {
  const AcceptCase& c = GetParam();
  const auto value = ParseInputNumber(c.text, c.separator);
  ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
  EXPECT_EQ(*value, c.expected) << '"' << c.text << '"';
  EXPECT_EQ(std::signbit(*value), std::signbit(c.expected)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAccepts,
    testing::Values(AcceptCase{"plain", "6000", U',', 6000}, AcceptCase{"spaces_around", " 6000 ", U',', 6000},
                    AcceptCase{"many_spaces", "   6000   ", U',', 6000}, AcceptCase{"plus_sign", "+6000", U',', 6000},
                    AcceptCase{"exponent", "6e3", U',', 6000}, AcceptCase{"exponent_signed", "6E+3", U',', 6000},
                    AcceptCase{"trailing_separator", "6000,", U',', 6000}, AcceptCase{"separator_alone", ",", U',', 0},
                    AcceptCase{"leading_separator", ",5", U',', 0.5L}, AcceptCase{"dangling_exponent", "5e", U',', 5},
                    AcceptCase{"dangling_exponent_sign", "5E+", U',', 5},
                    AcceptCase{"negative_exponent", "25e-1", U',', 2.5L},
                    AcceptCase{"two_and_a_half", "2,5", U',', 2.5L}, AcceptCase{"point_separator", "2.5", U'.', 2.5L},
                    AcceptCase{"odd_separator", "2?5", U'?', 2.5L},
                    AcceptCase{"multibyte_separator", "2\u066B5", U'\u066B', 2.5L},
                    AcceptCase{"nearest_to_0_62", "0,62", U',', 0.62L}, AcceptCase{"nearest_to_1_1", "1,1", U',', 1.1L},
                    AcceptCase{"nearest_to_0_1", "0,1", U',', 0.1L}, AcceptCase{"minus_zero", "-0", U',', -0.0L},
                    AcceptCase{"minus_separator", "-,", U',', -0.0L}, AcceptCase{"negative", "-12,5", U',', -12.5L},
                    AcceptCase{"underflow_to_zero", "1E-4999", U',', 0}),
    [](const testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

struct RejectCase {
  const char* name;
  const char* text;
  char32_t separator;
};

class ParseRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseRejects, Fails) {
  const RejectCase& c = GetParam();
  EXPECT_FALSE(ParseInputNumber(c.text, c.separator).has_value()) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRejects,
    testing::Values(RejectCase{"empty", "", U','}, RejectCase{"spaces_only", "   ", U','},
                    RejectCase{"sign_alone", "-", U','}, RejectCase{"plus_alone", "+", U','},
                    RejectCase{"exponent_alone", "E5", U','}, RejectCase{"space_between_digits", "6 000", U','},
                    RejectCase{"point_with_comma_separator", "6.000", U','},
                    RejectCase{"comma_with_point_separator", "2,5", U'.'}, RejectCase{"letter_after", "6000x", U','},
                    RejectCase{"tab_before", "\t6000", U','}, RejectCase{"tab_after", "6000\t", U','},
                    RejectCase{"two_signs", "+-6", U','}, RejectCase{"two_separators", "1,2,3", U','},
                    RejectCase{"sign_after_spaceless_digits", "6-", U','}, RejectCase{"two_exponents", "1e2e3", U','},
                    RejectCase{"exponent_sign_twice", "1e+-2", U','}, RejectCase{"space_inside_exponent", "1e 2", U','},
                    RejectCase{"overflow", "1E4933", U','}, RejectCase{"exponent_past_limit", "1E5000", U','},
                    RejectCase{"exponent_digit_after_limit", "1e5001", U','},
                    RejectCase{"thousands_separator", "6.000,5", U','}),
    [](const testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

// Values beyond the extended range fail at whichever step leaves it; values
// below it fade to tiny values or zero without failing.
TEST(ParseInputNumber, RangeLimits) {
  const auto largest = ParseInputNumber("1E4932", U',');
  ASSERT_TRUE(largest.has_value());
  EXPECT_GT(*largest, 9e4931L);
  EXPECT_LT(*largest, 1.1e4932L);

  EXPECT_FALSE(ParseInputNumber(std::string(4940, '9'), U',').has_value());  // while reading digits
  EXPECT_FALSE(ParseInputNumber("12E4931", U',').has_value());               // while scaling

  const auto tiny = ParseInputNumber("1E-4950", U',');
  ASSERT_TRUE(tiny.has_value());
  EXPECT_GT(*tiny, 0);
  EXPECT_LT(*tiny, 1e-4949L);

  // A long run of fraction digits scales by more than the tables hold.
  const auto many_places = ParseInputNumber("0," + std::string(6000, '0') + "1", U',');
  ASSERT_TRUE(many_places.has_value());
  EXPECT_EQ(*many_places, 0);
}

// The exponent is read digit by digit only while it is below 500: a fourth
// digit is still taken after "499", but none after "500".
TEST(ParseInputNumber, ExponentDigitsStopAtFiveHundred) {
  EXPECT_FALSE(ParseInputNumber("1e4999", U',').has_value());  // 4999: taken, overflows
  EXPECT_TRUE(ParseInputNumber("0e4999", U',').has_value());   // taken, zero stays zero
  EXPECT_FALSE(ParseInputNumber("0e5000", U',').has_value());  // "0" left over
  EXPECT_TRUE(ParseInputNumber("1e-4999", U',').has_value());
}

// For everyday texts (at most 19 digits, scale within 27 places) the value
// is the extended number nearest to the decimal text.
TEST(ParseInputNumber, EverydayTextsGiveTheNearestExtended) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string mantissa;
    for (int k = 0; k < digits; ++k) mantissa += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    const int places = digits - point;
    // Scale p = exponent - places within [-27, 27].
    const int exponent = static_cast<int>(random() % 55) - 27 + places;
    if (exponent > 499 || exponent - places < -27 || exponent - places > 27) continue;
    const std::string body = mantissa.substr(0, point) + "," + mantissa.substr(point);
    const std::string text = body + "e" + std::to_string(exponent);
    std::string c_text = text;
    c_text[static_cast<std::size_t>(point)] = '.';
    const long double expected = std::strtold(c_text.c_str(), nullptr);
    const auto value = ParseInputNumber(text, U',');
    ASSERT_TRUE(value.has_value()) << text;
    ASSERT_EQ(*value, expected) << text;
  }
}

// Each table entry is the extended number nearest to its power of ten; the
// C library's correctly rounded conversion is an independent witness.
TEST(PowersOfTen, EntriesAreNearestToTheirPowers) {
  auto nearest = [](int n) { return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr); };
  for (int n = 0; n < 32; ++n) EXPECT_EQ(PowerOfTenLow(n), nearest(n)) << n;
  for (int k = 0; k < 16; ++k) EXPECT_EQ(PowerOfTen32(k), nearest(32 * k)) << k;
  for (int k = 0; k < 10; ++k) EXPECT_EQ(PowerOfTen512(k), nearest(512 * k)) << k;
  EXPECT_TRUE(std::isinf(PowerOfTen512(10)));
}

}  // namespace
