// --solve: the value found, fed back through a plain run, shows the target;
// targets out of reach and several solutions end with their own statuses.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "tests/support/cli_process.h"
#include "tests/support/text_lines.h"
#include "tests/support/usage_message.h"

using namespace zelvanor;

namespace {

QJsonObject Json(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

// The text's value read with a point, whatever separator it carries.
long double ValueOf(std::string text, char separator) {
  for (char& c : text) {
    if (c == separator) c = '.';
  }
  return std::strtold(text.c_str(), nullptr);
}

long double Radians(long double degrees) { return degrees * std::acos(-1.0L) / 180; }

struct TSolvedCase {
  const char* name;
  std::vector<std::string> given;  // separator and other inputs
  char separator;
  std::string input;
  std::string result;
  std::string target;
  // The result by its own formula at the value found.
  std::function<long double(long double)> result_at;
};

void PrintTo(const TSolvedCase& c, std::ostream* os) { *os << c.name; }

class CliSolve : public testing::TestWithParam<TSolvedCase> {};

TEST_P(CliSolve, ValueFoundShowsTheTargetInAPlainRun) {
  const TSolvedCase& c = GetParam();
  std::vector<std::string> arguments = c.given;
  arguments.insert(arguments.end(), {"--solve", c.input, "--for", c.result + "=" + c.target});
  const TProcessResult solved = Cli(arguments);
  ASSERT_EQ(solved.exit_code, 0) << solved.err;
  EXPECT_EQ(solved.err, "");
  const std::size_t line_end = solved.out.find('\n');
  const std::string assignment = solved.out.substr(0, line_end);
  ASSERT_EQ(assignment.rfind(c.input + "=", 0), 0U) << solved.out;
  const std::string text = assignment.substr(c.input.size() + 1);
  EXPECT_LE(std::fabs(c.result_at(ValueOf(text, c.separator)) - ValueOf(c.target, c.separator)), 0.05L) << text;

  std::vector<std::string> plain = c.given;
  plain.push_back(assignment);
  const TProcessResult run = Cli(plain);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(solved.out.substr(line_end + 1), "\n" + run.out);
  plain.push_back("--json");
  EXPECT_EQ(Json(Cli(plain).out)["results"].toObject()[QString::fromStdString(c.result)].toString().toStdString(),
            c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CliSolve,
    testing::Values(TSolvedCase{"RpmOfAMetrePipe",
                                {},
                                '.',
                                "ford",
                                "er",
                                "1000",
                                [](long double ford) { return 540 * 142 / (12 * ford) * 1000; }},
                    TSolvedCase{"RpmWithFasterWave",
                                {"seb=600"},
                                '.',
                                "ford",
                                "er",
                                "1000",
                                [](long double ford) { return 600 * 142 / (12 * ford) * 1000; }},
                    TSolvedCase{"DiffuserAngleWithComma",
                                {"--separator", ","},
                                ',',
                                "dsz",
                                "el2",
                                "350",
                                [](long double dsz) { return (75 - 30) / (2 * std::tan(Radians(dsz))); }},
                    // L is the sum of the rounded sections, and only L3
                    // moves with the speed.
                    TSolvedCase{"TotalLengthAgainstRpm",
                                {},
                                '.',
                                "ford",
                                "el",
                                "1213.8",
                                [](long double ford) {
                                  const auto tenths = [](long double x) { return std::round(x * 10) / 10; };
                                  const long double l2 = (75 - 30) / (2 * std::tan(Radians(3.5L)));
                                  const long double l4 = (75 - 18.6L) / (2 * std::tan(Radians(7)));
                                  const long double l3 = 540 * 142 / (12 * ford) * 1000 - l4 / 2 - l2 - 300;
                                  return 300 + tenths(l2) + tenths(l3) + tenths(l4) + 186;
                                }},
                    TSolvedCase{"KonfuzorAngleInTenths",
                                {"--separator", ","},
                                ',',
                                "ksz",
                                "el4",
                                "150,5",
                                [](long double ksz) { return (75 - 18.6L) / (2 * std::tan(Radians(ksz))); }}),
    [](const testing::TestParamInfo<TSolvedCase>& info) { return std::string(info.param.name); });

TEST(CliSolveJson, IsThePlainRunsObjectWithWhatWasSolved) {
  QJsonObject solved = Json(Cli({"--json", "--solve", "ford", "--for", "er=1000"}).out);
  const QJsonObject solve = solved.take("solve").toObject();
  EXPECT_EQ(solve,
            (QJsonObject{{"input", "ford"}, {"for", "er"}, {"target", "1000"}, {"solutions", QJsonArray{"6390"}}}));
  EXPECT_EQ(solved, Json(Cli({"--json", "ford=6390"}).out));
}

TEST(CliSolve, SeparatedSolutionsAreListedAndEachShowsTheTarget) {
  const TProcessResult run = Cli({"--solve", "dsz", "--for", "ecd=20"});
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.err.rfind("zelvanor-cli: 2 separated values of dsz from 0.1 to 85 give ecd = 20: ", 0), 0U) << run.err;
  const std::vector<std::string> lines = TextLines(run.out);
  ASSERT_EQ(lines.size(), 2U) << run.out;
  for (const std::string& line : lines) {
    EXPECT_EQ(Json(Cli({"--json", line}).out)["results"].toObject()["ecd"].toString(), "20") << line;
  }
  const QJsonObject json = Json(Cli({"--json", "--solve", "dsz", "--for", "ecd=20"}).out);
  EXPECT_EQ(json["solve"].toObject()["solutions"].toArray().size(), 2);
}

TEST(CliSolve, FlickeringTotalListsTheFirstValuesAndSaysThereAreMore) {
  // L2 and L3 trade the diffuser's length between them, so their rounded
  // sum flickers between two values over the whole range.
  const TProcessResult run = Cli({"--solve", "dsz", "--for", "el=1365.9"});
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.err.rfind("zelvanor-cli: more than 100 separated values of dsz from 0.1 to 85 give el = 1365.9", 0), 0U)
      << run.err;
  const std::vector<std::string> lines = TextLines(run.out);
  ASSERT_EQ(lines.size(), 100U) << run.out;
  for (const std::string& line : {lines.front(), lines.back()}) {
    EXPECT_EQ(Json(Cli({"--json", line}).out)["results"].toObject()["el"].toString(), "1365.9") << line;
  }
}

struct TUnsolvedCase {
  const char* name;
  std::vector<std::string> arguments;
  int exit_code;
  std::string err;
};

void PrintTo(const TUnsolvedCase& c, std::ostream* os) { *os << c.name; }

class CliUnsolved : public testing::TestWithParam<TUnsolvedCase> {};

TEST_P(CliUnsolved, SaysWhyAndPrintsNoCalculate) {
  const TProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.exit_code, GetParam().exit_code);
  EXPECT_EQ(run.err, GetParam().err);
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CliUnsolved,
    testing::Values(
        // 540 * 142 / 12 * 1000 over 30000 and over 100 rpm.
        TUnsolvedCase{"OutOfReach",
                      {"--solve", "ford", "--for", "er=5"},
                      4,
                      "zelvanor-cli: no ford from 100 to 30000 gives er = 5: er shows 213 to 63900 there\n"},
        TUnsolvedCase{"OnlyWhereInvalid",
                      {"d5=3", "--solve", "d3", "--for", "ed3=60"},
                      4,
                      "zelvanor-cli: no d3 from 1.1 to 20 gives ed3 = 60: ed3 shows 93 to 600 there\n"},
        TUnsolvedCase{"ResultIndependentOfTheInput",
                      {"--solve", "dsz", "--for", "el1=300"},
                      4,
                      "zelvanor-cli: el1 does not depend on dsz: it shows 300 for every dsz from 0.1 to 85\n"},
        TUnsolvedCase{"OtherInputOutOfRange",
                      {"d1=200", "--solve", "ford", "--for", "er=1000"},
                      1,
                      "zelvanor-cli: no ford from 100 to 30000 makes a valid Calculate with the other inputs\n"},
        TUnsolvedCase{"OtherInputUnreadable",
                      {"seb=fast", "--solve", "ford", "--for", "er=1000"},
                      1,
                      std::string(kConversionMessage) + "\n"}),
    [](const testing::TestParamInfo<TUnsolvedCase>& info) { return std::string(info.param.name); });

struct TSolveUsageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string problem;
};

void PrintTo(const TSolveUsageCase& c, std::ostream* os) { *os << c.name; }

class CliSolveUsage : public testing::TestWithParam<TSolveUsageCase> {};

TEST_P(CliSolveUsage, NamesTheCulprit) {
  const TProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.exit_code, 64);
  EXPECT_EQ(run.err, UsageMessage(GetParam().problem));
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliSolveUsage,
    testing::Values(
        TSolveUsageCase{"SolveAlone", {"--solve", "ford"}, "--solve and --for go together"},
        TSolveUsageCase{"ForAlone", {"--for", "er=1000"}, "--solve and --for go together"},
        TSolveUsageCase{"NotAnInput", {"--solve", "er", "--for", "er=1000"}, "--solve needs an input field or egt, not er"},
        TSolveUsageCase{"NotAResult",
                        {"--solve", "ford", "--for", "Lr=1000"},
                        "--for needs RESULT=VALUE with a result field such as er, el2 or ebetad, not Lr=1000"},
        TSolveUsageCase{"ValueWithWrongSeparator",
                        {"--separator", ",", "--solve", "ford", "--for", "er=1000.5"},
                        "--for: 1000.5 is not a number read as the window reads it"},
        TSolveUsageCase{"SolvedInputGiven",
                        {"ford=6000", "--solve", "ford", "--for", "er=1000"},
                        "ford is solved for and takes no text"},
        TSolveUsageCase{"WithReport",
                        {"--solve", "ford", "--for", "er=1000", "--report", "chamber.txt"},
                        "--solve does not go with --report: it prints the Calculate only; run again with the "
                        "printed NAME=TEXT for a report or a drawing"}),
    [](const testing::TestParamInfo<TSolveUsageCase>& info) { return std::string(info.param.name); });

}  // namespace
