// The chamber page of a run with --egt says how the wave velocity was
// worked out: the formula, the temperature in both units, the gas values
// and the speed, which the test works out again.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/pdf_tools.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

constexpr const char* kHeading = "Wave velocity from the exhaust gas temperature:";

struct TPageCase {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> lines;  // as the page shows them
  long double gamma;
  long double gas_constant;
  long double kelvin;
  char separator;
};

class WaveSpeedPage : public testing::TestWithParam<TPageCase> {};

TEST_P(WaveSpeedPage, ShowsTheFormulaAndItsValues) {
  const TPageCase& c = GetParam();
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {"--pdf", pdf});
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string first = OneLine(PageTexts(pdf).at(0));
  for (const std::string& line : c.lines) EXPECT_NE(first.find(line), std::string::npos) << line << " in " << first;

  // The speed the page names, against sqrt(gamma * R * T).
  const std::string speed_label = "seb = ";
  std::size_t at = first.find(speed_label, first.find(kHeading));
  at = first.find(speed_label, first.find("kelvin", at));
  ASSERT_NE(at, std::string::npos) << first;
  std::string text = first.substr(at + speed_label.size(), first.find(" m/s", at) - at - speed_label.size());
  EXPECT_NE(text.find(c.separator), std::string::npos) << "with the run's separator: " << text;
  for (char& ch : text) ch = ch == ',' ? '.' : ch;
  const long double expected = std::sqrt(c.gamma * c.gas_constant * c.kelvin);
  EXPECT_NEAR(static_cast<double>(std::strtold(text.c_str(), nullptr) / expected), 1, 1e-15) << text;
}

const TPageCase kPageCases[] = {
    {"Defaults600",
     {"--separator", ".", "--egt", "600"},
     {kHeading, "seb = √(γ·R·T), T in kelvin", "T = 600 °C + 273.15 = 873.15 K", "γ = 1.35, R = 287 J/(kg·K)"},
     1.35L,
     287,
     873.15L,
     '.'},
    {"GasValuesGivenWithDecimalComma",
     {"--separator", ",", "--egt", "450,5", "--gamma", "1,4", "--gas-constant", "290"},
     {kHeading, "T = 450,5 °C + 273,15 = 723,65 K", "γ = 1,4, R = 290 J/(kg·K)"},
     1.4L,
     290,
     723.65L,
     ','},
};

INSTANTIATE_TEST_SUITE_P(Gases, WaveSpeedPage, testing::ValuesIn(kPageCases),
                         [](const testing::TestParamInfo<TPageCase>& info) { return std::string(info.param.name); });

TEST(WaveSpeedPage, SaysNothingWhenSebIsTyped) {
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  const TProcessResult run = RunProcess(ZELVANOR_CLI, {"--separator", ".", "seb=581.6", "--pdf", pdf});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(OneLine(PageTexts(pdf).at(0)).find("exhaust gas"), std::string::npos);
}

}  // namespace
