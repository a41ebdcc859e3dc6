#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/usage_message.h"
#include "tests/support/whole_file.h"
#include "tests/support/worked_example.h"

using namespace zelvanor;

namespace {

QJsonObject Json(const TProcessResult& run) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
  return document.object();
}

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

// A stored number as the driver prints it: the shortest text that reads back
// to the same extended value.
long double StateNumber(const QJsonObject& json, const char* group, const char* name) {
  return std::strtold(json["state"][group][name].toString().toStdString().c_str(), nullptr);
}

TEST(CliJson, WorkedExample) {
  const TProcessResult run = Cli({"--json", "--separator", ","});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const QJsonObject json = Json(run);
  std::map<std::string, std::string> results;
  const QJsonObject texts = json["results"].toObject();
  for (auto it = texts.begin(); it != texts.end(); ++it) results[it.key().toStdString()] = Text(it.value());
  std::map<std::string, std::string> expected;
  for (const TWorkedResult& result : kWorkedExample) expected[std::string(result.field)] = result.text;
  EXPECT_EQ(results, expected);
  EXPECT_TRUE(json["messages"].toArray().isEmpty());
  EXPECT_TRUE(json["error"].isNull());
  EXPECT_FALSE(json["warning"].toBool());
  EXPECT_EQ(StateNumber(json, "inputs", "d5"), 0.62L);
  EXPECT_EQ(StateNumber(json, "results", "Lr"), 1065);
  EXPECT_NEAR(StateNumber(json, "results", "L"), 1365.9L, 1e-12L);
  EXPECT_FALSE(json["state"]["ParseFailed"].toBool());
  EXPECT_FALSE(json["state"]["OutOfRange"].toBool());
}

// After the fault in the konfuzor length the state shows this command's
// unrounded chamber values next to the untouched later ones.
TEST(CliJson, FaultShowsThePartialState) {
  const TProcessResult run = Cli({"--json", "--separator", ",", "ksz=0"});
  EXPECT_EQ(run.exit_code, 2);
  const QJsonObject json = Json(run);
  EXPECT_EQ(Text(json["error"]), "Floating point division by zero.");
  EXPECT_TRUE(json["results"].isNull());
  EXPECT_EQ(json["messages"].toArray().size(), 1);
  EXPECT_EQ(Text(json["messages"][0]), kRangeMessage);
  EXPECT_NEAR(StateNumber(json, "results", "L2"), 367.8717482122426L, 1e-12L);
  EXPECT_NE(StateNumber(json, "results", "L2"), 367.9L);
  EXPECT_EQ(StateNumber(json, "results", "L4"), 0);
  EXPECT_EQ(StateNumber(json, "results", "L3"), 0);
  EXPECT_TRUE(json["state"]["OutOfRange"].toBool());
}

TEST(CliJson, WarningAndMessagesInOrder) {
  const QJsonObject warned = Json(Cli({"--json", "--separator", ",", "ford=12000"}));
  EXPECT_TRUE(warned["warning"].toBool());
  EXPECT_EQ(Text(warned["results"]["el3"]), "-250,2");

  const QJsonObject unreadable = Json(Cli({"--json", "ford=abc"}));
  EXPECT_EQ(Text(unreadable["messages"][0]), kConversionMessage);
  EXPECT_EQ(Text(unreadable["error"]), "Invalid floating point operation.");
  EXPECT_TRUE(unreadable["state"]["ParseFailed"].toBool());
}

struct PlainCase {
  const char* name;
  std::vector<std::string> arguments;
  int exit_code;
  std::vector<std::string> out_contains;  // empty: nothing on standard output
  std::string err;                        // exactly
};

class CliPlain : public testing::TestWithParam<PlainCase> {};

TEST_P(CliPlain, Run) {
  const PlainCase& c = GetParam();
  const TProcessResult run = Cli(c.arguments);
  EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
  EXPECT_EQ(run.err, c.err);
  if (c.out_contains.empty()) {
    EXPECT_EQ(run.out, "");
  }
  for (const std::string& piece : c.out_contains)
    EXPECT_NE(run.out.find(piece), std::string::npos) << piece << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CliPlain,
    testing::Values(
        PlainCase{"defaults_in_the_c_locale", {}, 0, {"D3 :  75", "L :   1365.9", "a :   614.3       307.7"}, ""},
        PlainCase{"fast_engine_warns",
                  {"--separator", ",", "ford=12000"},
                  0,
                  {"L3 :  -250,2    mm  !", "L :   833,4     mm  !", "L2 :  367,9     mm\n"},
                  ""},
        PlainCase{"out_of_range", {"--separator", ",", "ford=50"}, 1, {"L :   0 "}, std::string(kRangeMessage) + "\n"},
        PlainCase{"unreadable_speed",
                  {"ford=abc"},
                  2,
                  {},
                  std::string(kConversionMessage) + "\nInvalid floating point operation.\n"},
        PlainCase{"comma_with_point_separator",
                  {"--separator", ".", "d3=2,5"},
                  2,
                  {},
                  std::string(kConversionMessage) + "\nFloating point division by zero.\n"},
        PlainCase{"text_as_typed", {"--separator", ",", "ford= 6e3 "}, 0, {"Lr :  1065"}, ""}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

std::string Fixture(const char* name) {
  return ReadWholeFile(std::string(ZELVANOR_SOURCE_DIR) + "/tests/report/fixtures/" + name);
}

class CliReport : public testing::Test {
 protected:
  TTemporaryDirectory temporary_;
  const std::filesystem::path dir_ = temporary_.path();
};

// The report is written by the window's own Save command, valid design or
// not: after the fault in the konfuzor length it holds the mixed state.
TEST_F(CliReport, WritesTheSavedReport) {
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    const char* fixture;
  };
  for (const Case& c : {Case{{"--separator", ","}, 0, "worked_report.txt"},
                        Case{{"--separator", ",", "ksz=0"}, 2, "konfuzor_fault_report.txt"}}) {
    const std::string file = (dir_ / "out.txt").string();
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--report", file});
    const TProcessResult run = Cli(arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    EXPECT_EQ(ReadWholeFile(file), Fixture(c.fixture)) << c.fixture;
  }
}

TEST_F(CliReport, ToStandardOutput) {
  const TProcessResult run = Cli({"--separator", ",", "--report", "-"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Fixture("worked_report.txt"));
}

TEST_F(CliReport, FileErrorsExitWith3) {
  // Named with the system's reason, as every other output is; the window's
  // box keeps its own texts ("Invalid filename.", "File access denied.").
  const std::string missing_path = (dir_ / "no" / "such" / "folder.txt").string();
  const TProcessResult missing = Cli({"--report", missing_path});
  EXPECT_EQ(missing.exit_code, 3);
  EXPECT_EQ(missing.err, "zelvanor-cli: cannot write " + missing_path + ": No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "no"));

  const TProcessResult folder = Cli({"--report", dir_.string()});
  EXPECT_EQ(folder.exit_code, 3);
  EXPECT_EQ(folder.err, "zelvanor-cli: cannot write " + dir_.string() + ": Is a directory\n");
}

TEST(CliUsage, ErrorsExitWith64) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--bogus"},
                                                    {"foo=1"},
                                                    {"ford"},
                                                    {"--separator", "ab"},
                                                    {"--separator"},
                                                    {"--json", "--report", "-"},
                                                    {"--report", ""}}) {
    const TProcessResult run = Cli(arguments);
    EXPECT_EQ(run.exit_code, 64) << arguments[0];
    // One line of reason, then the pointer to --help; never the help itself.
    ASSERT_GT(run.err.size(), kUsageHint.size()) << run.err;
    const std::string reason = run.err.substr(0, run.err.size() - kUsageHint.size());
    EXPECT_EQ(run.err.substr(reason.size()), kUsageHint) << run.err;
    EXPECT_EQ(reason.rfind("zelvanor-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(reason.find('\n'), reason.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

struct TSeparatorCase {
  const char* name;
  std::string separator;
  std::string problem;  // empty when the separator is taken
};

void PrintTo(const TSeparatorCase& c, std::ostream* os) { *os << c.name; }

class CliSeparator : public testing::TestWithParam<TSeparatorCase> {};

// A separator is one character that no input text can hold as part of its
// number; anything else would make the texts read otherwise than meant.
TEST_P(CliSeparator, TakesOnlyACharacterThatCannotBePartOfANumber) {
  const std::string& c = GetParam().separator;
  const TProcessResult run = Cli({"--separator", c, "d3=2" + c + "5", "d5=0" + c + "62", "dsz=3" + c + "5"});
  if (GetParam().problem.empty()) {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("L :   1365" + c + "9"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_EQ(run.exit_code, 64);
    EXPECT_EQ(run.err, UsageMessage(GetParam().problem));
    EXPECT_EQ(run.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CliSeparator,
    testing::Values(
        TSeparatorCase{"Point", ".", ""}, TSeparatorCase{"Comma", ",", ""}, TSeparatorCase{"MiddleDot", "\u00B7", ""},
        TSeparatorCase{"ArabicDecimalSeparator", "\u066B", ""}, TSeparatorCase{"Apostrophe", "'", ""},
        TSeparatorCase{"Letter", "x", ""},
        TSeparatorCase{"Digit", "5", "--separator \"5\" is a digit, which is part of a number"},
        TSeparatorCase{"ArabicIndicDigit", "\u0663", "--separator \"\u0663\" is a digit, which is part of a number"},
        TSeparatorCase{"Plus", "+", "--separator \"+\" is a sign, which is part of a number"},
        TSeparatorCase{"Minus", "-", "--separator \"-\" is a sign, which is part of a number"},
        TSeparatorCase{"SmallE", "e", "--separator \"e\" marks the exponent of a number"},
        TSeparatorCase{"CapitalE", "E", "--separator \"E\" marks the exponent of a number"},
        TSeparatorCase{"Equals", "=", "--separator \"=\" parts NAME from TEXT"},
        TSeparatorCase{"Space", " ", "--separator U+0020 is a space, which may stand around a number"},
        TSeparatorCase{"NoBreakSpace", "\u00A0", "--separator U+00A0 is a space, which may stand around a number"},
        TSeparatorCase{"Tab", "\t", "--separator U+0009 is a control or invisible character"},
        TSeparatorCase{"Delete", "\x7F", "--separator U+007F is a control or invisible character"},
        TSeparatorCase{"ZeroWidthSpace", "\u200B", "--separator U+200B is a control or invisible character"},
        TSeparatorCase{"CombiningAccent", "\u0301", "--separator U+0301 is a control or invisible character"},
        TSeparatorCase{"NonCharacter", "\uFDD0", "--separator U+FDD0 is a control or invisible character"},
        TSeparatorCase{"InvalidByte", "\xFF", "--separator is given bytes that form no character"},
        TSeparatorCase{"TwoCharacters", "ab", "--separator needs exactly one character, not \"ab\""},
        TSeparatorCase{"Nothing", "", "--separator needs exactly one character, not \"\""}),
    [](const testing::TestParamInfo<TSeparatorCase>& info) { return std::string(info.param.name); });

struct TUsageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string problem;
};

void PrintTo(const TUsageCase& c, std::ostream* os) { *os << c.name; }

class CliUsageProblem : public testing::TestWithParam<TUsageCase> {};

TEST_P(CliUsageProblem, NamesTheCulprit) {
  const TProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.exit_code, 64);
  EXPECT_EQ(run.err, UsageMessage(GetParam().problem));
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageProblem,
    testing::Values(TUsageCase{"FieldTwice", {"ford=1", "ford=2"}, "ford is given twice: ford=1 and ford=2"},
                    TUsageCase{"FieldTwiceApart",
                               {"--separator", ",", "d3=2,5", "ford=6000", "d3=2,6"},
                               "d3 is given twice: d3=2,5 and d3=2,6"},
                    TUsageCase{"SeparatorWithReport",
                               {"--separator", ",", "--from-report", "saved.txt", "--pdf", "chamber.pdf"},
                               "--separator does not go with --from-report: a report always has a decimal point"},
                    // The arguments are the driver's alone, in a drawing run too: none is taken for one of
                    // Qt's own options, which could pick a platform that needs a display.
                    TUsageCase{"QtOptionWithDrawing",
                               {"--svg", "/nonexistent-directory/chamber.svg", "-platform", "xcb"},
                               "Unknown options: p, l, a, t, f, o, r, m."},
                    TUsageCase{"HelpOnQtOptions", {"--help-all"}, "Unknown option 'help-all'."},
                    // The search runs on the texts it is given, not on a
                    // computed wave speed or a file of designs.
                    TUsageCase{"ExhaustGasWithSolve",
                               {"--egt", "600", "--solve", "ford", "--for", "er=1000"},
                               "--egt does not go with --solve"},
                    TUsageCase{"BatchWithSolve",
                               {"--batch", "-", "--solve", "ford", "--for", "er=1000"},
                               "--batch does not go with --solve"}),
    [](const testing::TestParamInfo<TUsageCase>& info) { return std::string(info.param.name); });

}  // namespace
