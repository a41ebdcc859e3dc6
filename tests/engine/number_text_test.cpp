// The locale-free number texts: fixed decimals as printf rounds them, the
// shortest text of a double and of an extended value, and the trimming of a
// fixed text's zeros.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/errors.h"
#include "engine/number_text.h"

using namespace zelvanor;

namespace {

struct TFixedCase {
  const char* name;
  double value;
  int decimals;
  const char* text;
};

void PrintTo(const TFixedCase& c, std::ostream* os) { *os << c.name; }

// Ties are exact binary values halfway between two texts: they go to the
// even digit, as printf has them, not away from zero as the report does.
const TFixedCase kFixedCases[] = {
    {"TieDownToEven", 0.25, 1, "0.2"},
    {"TieUpToEven", 0.75, 1, "0.8"},
    {"ThreeDecimalTie", 2.0625, 3, "2.062"},
    {"NotQuiteATie", 0.15, 1, "0.1"},  // 0.1499999…
    {"NegativeZeroKeepsItsSign", -0.0, 1, "-0.0"},
    {"SmallNegativeRoundsToSignedZero", -0.04, 1, "-0.0"},
    {"NoDecimals", 2.5, 0, "2"},
    {"WholeDigitsOfAHugeValue", 1e22, 1, "10000000000000000000000.0"},
    {"LargestDouble", std::numeric_limits<double>::max(), 0,
     "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045895"
     "35143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423045832"
     "36903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
};

class ExactFixedCases : public testing::TestWithParam<TFixedCase> {};

TEST_P(ExactFixedCases, WritesTheRoundedExactValue) {
  const TFixedCase& c = GetParam();
  EXPECT_EQ(ExactFixed(c.value, c.decimals), c.text);
  // A double widened to extended is the same value, so the same text.
  EXPECT_EQ(ExactFixed(static_cast<long double>(c.value), c.decimals), c.text);
  char printed[400];
  std::snprintf(printed, sizeof printed, "%.*f", c.decimals, c.value);
  EXPECT_EQ(ExactFixed(c.value, c.decimals), printed);
}

INSTANTIATE_TEST_SUITE_P(Values, ExactFixedCases, testing::ValuesIn(kFixedCases),
                         [](const testing::TestParamInfo<TFixedCase>& info) { return std::string(info.param.name); });

TEST(ExactFixed, WritesTheLargestExtendedValueWhole) {
  const std::string text = ExactFixed(std::numeric_limits<long double>::max(), 2);
  EXPECT_EQ(text.size(), 4933u + 3u);
  EXPECT_EQ(text.substr(0, 6), "118973");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
  EXPECT_THROW(ExactFixed(1.0, -1), Exception);
}

TEST(ShortestText, ReadsBackAsTheSameValueOfItsOwnType) {
  EXPECT_EQ(ShortestText(0.1), "0.1");
  EXPECT_EQ(ShortestText(0.1L), "0.1");
  EXPECT_EQ(ShortestText(static_cast<long double>(0.1)), "0.10000000000000000555");
  EXPECT_EQ(ShortestText(-0.0), "-0");
  EXPECT_EQ(ShortestText(1e22), "1e+22");
  EXPECT_EQ(ShortestText(1200.0), "1200");
  for (const long double value : {1.0L / 3, 2e-4930L, std::numeric_limits<long double>::max(), -123.456L}) {
    EXPECT_EQ(std::strtold(ShortestText(value).c_str(), nullptr), value) << ShortestText(value);
  }
}

TEST(WithoutTrailingZeros, CutsOnlyTheDecimalsZeros) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"2.500", "2.5"},           {"2.000", "2"},     {"-0.000", "0"},
      {"-0.010", "-0.01"},        {"100", "100"},     {"100.0", "100"},
      {"1.0E+0040", "1.0E+0040"}, {"1e+20", "1e+20"}, {"inf", "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutTrailingZeros(c.text), c.trimmed) << c.text;
}

TEST(MessageNumber, TenthsUnlessTheShortestTextIsShorter) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1365.8473, 1, "1365.8"}, {150, 1, "150.0"},    {0.1, 3, "0.100"},         {1e308, 1, "1e+308"},
      {-2.5e300, 1, "-2.5e+300"}, {1e15, 1, "1e+15"}, {123456.75, 1, "123456.8"}, {0, 1, "0.0"},
      {1e-20, 1, "0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageNumber(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
