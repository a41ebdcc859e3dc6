// --egt: the wave speed from the exhaust gas temperature against values
// worked out by hand (40-digit decimal arithmetic), kelvin conversion
// included, and the Calculate run with it.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

// A number text of the output, with either separator.
long double Number(const QJsonValue& value) {
  std::string text = value.toString().toStdString();
  for (char& c : text) c = c == ',' ? '.' : c;
  return std::strtold(text.c_str(), nullptr);
}

// Within `relative` of `expected`, in extended precision.
testing::AssertionResult Near(long double value, long double expected, long double relative) {
  if (std::fabs(value - expected) <= relative * expected) return testing::AssertionSuccess();
  char text[128];
  std::snprintf(text, sizeof text, "%.21Lg is not within %Lg of %.21Lg", value, relative * expected, expected);
  return testing::AssertionFailure() << text;
}

struct TGasCase {
  const char* name;
  std::vector<std::string> options;
  long double kelvin;
  long double speed;  // sqrt(gamma * R * kelvin), m/s
  const char* er;     // Lr = seb * 142 / (12 * 6000) * 1000, to tenths
};

class CliExhaustGas : public testing::TestWithParam<TGasCase> {};

TEST_P(CliExhaustGas, SetsTheWaveSpeed) {
  const TGasCase& c = GetParam();
  std::vector<std::string> arguments = {"--json"};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  const TProcessResult run = Cli(arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  const QJsonObject gas = json["exhaust_gas"].toObject();
  EXPECT_EQ(gas["formula"].toString(), "seb = sqrt(gamma * R * T), T = celsius + 273.15 K");
  EXPECT_TRUE(Near(Number(gas["kelvin"]), c.kelvin, 1e-18L));
  // The Calculate read the text given to it as the speed, to the last bits.
  EXPECT_TRUE(Near(Number(json["state"]["inputs"]["seb"]), c.speed, 1e-18L));
  EXPECT_EQ(json["results"]["er"].toString().toStdString(), c.er);
}

INSTANTIATE_TEST_SUITE_P(
    Temperatures, CliExhaustGas,
    testing::Values(TGasCase{"Hot600", {"--egt", "600"}, 873.15L, 581.6373161171831141472602L, "1147.1"},
                    TGasCase{"Freezing", {"--egt", "0"}, 273.15L, 325.3182557127712130571295L, "641.6"},
                    TGasCase{"BelowZero", {"--egt", "-40"}, 233.15L, 300.5560970933712400971220L, "592.8"},
                    TGasCase{"Fraction", {"--egt", "450.5"}, 723.65L, 529.5074999468846050312590L, "1044.3"},
                    TGasCase{"OwnGas",
                             {"--egt", "600", "--gamma", "1.4", "--gas-constant", "300"},
                             873.15L,
                             605.5765847520856713263925L,
                             "1194.3"},
                    TGasCase{"CommaSeparator",
                             {"--separator", ",", "--egt", "450,5", "--gamma", "1,35"},
                             723.65L,
                             529.5074999468846050312590L,
                             "1044,3"}),
    [](const testing::TestParamInfo<TGasCase>& info) { return std::string(info.param.name); });

TEST(CliExhaustGasText, PlainOutputShowsTheFormulaAndValues) {
  const TProcessResult run = Cli({"--egt", "600"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("seb = √(γ·R·T) = √(1.35 · 287 J/(kg·K) · 873.15 K) = 581.637316117183114"))
      << run.out;
  EXPECT_NE(run.out.find(" m/s, T = 600 °C + 273.15\n\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Lr :  1147.1"), std::string::npos) << run.out;
}

TEST(CliExhaustGasText, UsageErrors) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--egt", "-273.15"},
           {"--egt", "-300"},
           {"--egt", "abc"},
           {"--egt", "600", "--gamma", "1"},
           {"--egt", "600", "--gas-constant", "0"},
           {"--egt", "1e4000", "--gamma", "1e4000"},
           {"--gamma", "1.4"},
           {"--gas-constant", "300"},
           {"--egt", "600", "seb=500"},
           {"--egt", "600", "--from-report", "r.txt", "--svg", "c.svg"}}) {
    const TProcessResult run = Cli(arguments);
    EXPECT_EQ(run.exit_code, 64) << arguments[0] << " " << arguments[1];
    EXPECT_NE(run.err.find("zelvanor-cli: "), std::string::npos);
  }
}

}  // namespace
