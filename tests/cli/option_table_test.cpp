// The table of options against everything made from it: --help, the manual
// page that help2man makes from it, the bash completion written by the
// build, and the parser's refusals of the combinations the rows name.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/text_lines.h"
#include "tests/support/usage_message.h"
#include "tests/support/whole_file.h"

namespace zelvanor {
namespace {

constexpr int kExitUsage = 64;

std::multiset<std::string> TableNames() {
  std::multiset<std::string> names;
  for (const TOption& option : OptionTable()) names.insert(std::string(option.name));
  return names;
}

// The long names that the option lines of the help (the lines that start a
// row, "  -h, --help   ...", "  --pdf <FILE>   ...") introduce.
std::multiset<std::string> HelpOptionNames(const std::string& help) {
  const std::regex row(R"(^  (?:-[a-zA-Z], )?--([a-z][a-z-]*)\b.*)");
  std::multiset<std::string> names;
  for (const std::string& line : TextLines(help)) {
    std::smatch match;
    if (std::regex_match(line, match, row)) names.insert(match[1]);
  }
  return names;
}

TEST(OptionTableHelp, ListsEveryRowOnceAndNothingElse) {
  const TProcessResult run = RunProcess(ZELVANOR_CLI, {"--help"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(HelpOptionNames(run.out), TableNames()) << run.out;
}

// help2man turns each option of --help into a ".TP" paragraph whose first
// line names it: \fB\-h\fR, \fB\-\-help\fR.
TEST(OptionTableManualPage, ListsEveryRowOnceAndNothingElse) {
  const TProcessResult page = RunProcess(GZIP_EXECUTABLE, {"-dc", ZELVANOR_MANUAL_PAGE});
  ASSERT_EQ(page.exit_code, 0) << page.err;
  const std::regex long_name(R"(\\fB\\-\\-((?:[a-z]|\\-)+)\\fR)");
  std::multiset<std::string> names;
  const std::vector<std::string> lines = TextLines(page.out);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != ".TP") continue;
    std::smatch match;
    std::string name;
    if (std::regex_search(lines[i + 1], match, long_name))
      name = std::regex_replace(match[1].str(), std::regex(R"(\\-)"), "-");
    if (!name.empty()) names.insert(name);
  }
  EXPECT_EQ(names, TableNames()) << page.out;
}

// What bash offers for the words typed after the program's name, the last
// one being completed.
std::vector<std::string> Complete(const std::vector<std::string>& words) {
  std::string script = std::string("source '") + ZELVANOR_COMPLETION + "'\nCOMP_WORDS=(zelvanor-cli";
  for (const std::string& word : words) script += " '" + word + "'";
  script += ")\nCOMP_CWORD=" + std::to_string(words.size()) + "\n_zelvanor_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
  const TProcessResult bash = RunProcess(BASH_EXECUTABLE, {"-c", script});
  EXPECT_EQ(bash.exit_code, 0) << bash.err;
  std::vector<std::string> offered;
  for (const std::string& line : TextLines(bash.out)) {
    if (!line.empty()) offered.push_back(line);
  }
  std::sort(offered.begin(), offered.end());
  return offered;
}

TEST(OptionTableCompletion, OffersExactlyTheRows) {
  std::vector<std::string> expected;
  for (const TOption& option : OptionTable()) expected.push_back(Dashed(option.name));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Complete({"--"}), expected);
}

// A value that the parser takes for the row, by what the value is.
std::string SampleValue(const TOption& option, const TTemporaryDirectory& dir) {
  const std::vector<std::string> choices = OptionChoices(option.values);
  switch (option.values) {
    case TValueKind::None:
      return {};
    case TValueKind::File:
    case TValueKind::ReportFile:
      if (option.name == kWaves) return dir.File("waves.csv");
      if (option.name == kWaveDiagram) return dir.File("wave-diagram.png");
      return dir.File(std::string(option.name) + (option.name == kPlot  ? ".svg"
                                                  : option.name == kMap ? ".png"
                                                                        : ".out"));
    case TValueKind::InputRange:
      return choices.front() + "=5000:6000:500";
    case TValueKind::ResultValue:
      return "er=1000";
    default:
      break;
  }
  if (!choices.empty()) return choices.front();
  // The engine's options take values within their own ranges.
  static const std::map<std::string_view, std::string> kByName = {
      {kBore, "54"},           {kStroke, "54.5"},           {kRod, "110"},
      {kPortWidth, "38"},      {kCompressionRatio, "12"},   {kAmbientTemperature, "20"},
      {kCellSize, "20"},       {kAmbientPressure, "1"}};
  if (const auto named = kByName.find(option.name); named != kByName.end()) return named->second;
  static const std::map<std::string_view, std::string> kByValueName = {
      {"C", ","},           {"POS:ANGLE[:ROLL]", "100:30"},
      {"MM", "1"},          {"DEG", "15"},
      {"WxH", "1250x2500"}, {"TEXT", "Test"},
      {"CELSIUS", "600"},   {"G", "1.4"},
      {"R", "300"},         {"S", "2"},
      {"CD", "0.75"},       {"BAR", "5"},
      {"N", "1"},           {"FROM:TO:STEP", "6000:6000:1000"}};
  const auto sample = kByValueName.find(option.value_name);
  if (sample == kByValueName.end()) {
    ADD_FAILURE() << "no sample value for <" << option.value_name << "> of --" << option.name;
    return {};
  }
  return sample->second;
}

std::vector<std::string> Given(const TOption& option, const TTemporaryDirectory& dir) {
  std::vector<std::string> arguments{Dashed(option.name)};
  if (option.TakesValue()) arguments.push_back(SampleValue(option, dir));
  // These two name their file in the next argument.
  if (option.name == kWavesRpm || option.name == kWavesCase) {
    arguments.push_back(dir.File(std::string(option.name) + ".csv"));
  }
  // A simulation of the chamber is kept to one revolution on coarse cells
  // here: the rows are what is tested, not the flow.
  if (option.name == kWaves || option.name == kWavesRpm || option.name == kWaveDiagram) {
    arguments.insert(arguments.end(), {"--cell-size", "20", "--wave-cycles", "1"});
  }
  return arguments;
}

std::string Listed(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += Dashed(names[i]);
  }
  return text;
}

bool Lists(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::size_t Row(std::string_view name) {
  const auto table = OptionTable();
  return static_cast<std::size_t>(
      std::find_if(table.begin(), table.end(), [&](const TOption& option) { return option.name == name; }) -
      table.begin());
}

// "--a and --b", in the table's order.
std::string Pair(std::string_view a, std::string_view b) {
  return Row(a) < Row(b) ? Dashed(a) + " and " + Dashed(b) : Dashed(b) + " and " + Dashed(a);
}

class OptionTableRow : public testing::TestWithParam<std::string> {
 protected:
  const TOption& option() const { return OptionNamed(GetParam()); }
  TTemporaryDirectory dir_;
};

class OptionTablePartners : public OptionTableRow {};
class OptionTableExclusions : public OptionTableRow {};
class OptionTableCompletionOfRow : public OptionTableRow {};
class OptionTableTwice : public OptionTableRow {};

// Alone, an option that goes with others is refused, naming every partner
// of its row and no other.
TEST_P(OptionTablePartners, AloneRefusedNamingThePartners) {
  const TProcessResult run = RunProcess(ZELVANOR_CLI, Given(option(), dir_));
  EXPECT_EQ(run.exit_code, kExitUsage) << run.err;
  const std::vector<std::string_view>& partners = option().goes_with;
  const bool only_each_other =
      partners.size() == 1 && OptionNamed(partners.front()).goes_with == std::vector<std::string_view>{option().name};
  const std::string problem = only_each_other ? Pair(option().name, partners.front()) + " go together"
                                              : Dashed(option().name) + " goes with " + Listed(partners);
  EXPECT_EQ(run.err, UsageMessage(problem));
  EXPECT_EQ(run.out, "");
}

// With any one of its partners (and what that partner needs), the option
// is no usage error.
TEST_P(OptionTablePartners, TakenWithEachPartner) {
  // A report to draw from, bends to read, designs to calculate.
  WriteWholeFile(dir_.File("route.out"), "100:30\n");
  WriteWholeFile(dir_.File("batch.out"), "ford\n6000\n");
  ASSERT_EQ(RunProcess(ZELVANOR_CLI, {"--report", dir_.File("from-report.out")}).exit_code, 0);
  for (const std::string_view partner : option().goes_with) {
    std::vector<std::string> arguments = Given(option(), dir_);
    // Rows that need each other (--solve and --for) are each given once.
    std::vector<std::string_view> given{option().name};
    for (std::string_view needed = partner; !needed.empty() && !Lists(given, needed);) {
      given.push_back(needed);
      const TOption& row = OptionNamed(needed);
      const std::vector<std::string> more = Given(row, dir_);
      // What the partner brings along (a simulation's coarse cells) is
      // given once: the option may be one of those.
      for (std::size_t i = 0; i < more.size(); ++i) {
        const bool given_already = i > 0 && more[i].starts_with("--") &&
                                   std::find(arguments.begin(), arguments.end(), more[i]) != arguments.end();
        if (given_already) {
          ++i;  // and its value
          continue;
        }
        arguments.push_back(more[i]);
      }
      needed =
          row.goes_with.empty() || Lists(row.goes_with, option().name) ? std::string_view() : row.goes_with.front();
    }
    // A map is drawn over a grid: a second swept input.
    if (Lists(given, kMap)) arguments.insert(arguments.end(), {"--sweep", "dsz=1:2:1"});
    // The gas values act on a temperature: the one swept or solved for.
    if (option().name == kGamma || option().name == kGasConstant) {
      if (partner == kSweep) arguments.insert(arguments.end(), {"--sweep", "egt=400:500:50"});
      if (partner == kSolve) *(std::find(arguments.begin(), arguments.end(), Dashed(kSolve)) + 1) = "egt";
    }
    const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
    EXPECT_NE(run.exit_code, kExitUsage) << "with --" << partner << ": " << run.err;
  }
}

// Every pair a row refuses is refused, whichever way round it is given.
TEST_P(OptionTableExclusions, RefusesEachExcludedOption) {
  for (const std::string_view excluded : option().excludes) {
    std::vector<std::string> arguments = Given(option(), dir_);
    const std::vector<std::string> other = Given(OptionNamed(excluded), dir_);
    const bool both_ways = Lists(OptionNamed(excluded).excludes, option().name);
    std::string problem = both_ways ? Pair(option().name, excluded) + " do not go together"
                                    : Dashed(option().name) + " does not go with " + Dashed(excluded);
    if (!both_ways && !option().excludes_why.empty()) problem += ": " + std::string(option().excludes_why);
    for (const bool excluded_first : {false, true}) {
      std::vector<std::string> both = excluded_first ? other : arguments;
      const std::vector<std::string>& second = excluded_first ? arguments : other;
      both.insert(both.end(), second.begin(), second.end());
      const TProcessResult run = RunProcess(ZELVANOR_CLI, both);
      EXPECT_EQ(run.exit_code, kExitUsage) << "with --" << excluded;
      EXPECT_EQ(run.err, UsageMessage(problem));
    }
  }
}

// A row that is not repeatable, given twice, is refused naming it and both
// values; a repeatable one is no usage error for that.
TEST_P(OptionTableTwice, RefusedUnlessRepeatable) {
  WriteWholeFile(dir_.File("route.out"), "100:30\n");
  std::vector<std::string> arguments = Given(option(), dir_);
  const std::vector<std::string> again = Given(option(), dir_);
  arguments.insert(arguments.end(), again.begin(), again.end());
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  std::string problem = Dashed(option().name) + " is given twice";
  if (option().TakesValue()) problem += ": " + again[1] + " and " + again[1];
  if (option().repeatable) {
    EXPECT_EQ(run.err.find("given twice"), std::string::npos) << run.err;
  } else {
    EXPECT_EQ(run.exit_code, kExitUsage) << run.err;
    EXPECT_EQ(run.err, UsageMessage(problem));
    EXPECT_EQ(run.out, "");
  }
}

// A row given once is not offered again; a repeatable one is.
TEST_P(OptionTableCompletionOfRow, OffersTheGivenOptionOnlyIfRepeatable) {
  std::vector<std::string> words = Given(option(), dir_);
  words.push_back(Dashed(option().name));
  const std::vector<std::string> offered = Complete(words);
  const bool again = std::find(offered.begin(), offered.end(), Dashed(option().name)) != offered.end();
  EXPECT_EQ(again, option().repeatable);
}

std::vector<std::string> RowNames(bool (*keep)(const TOption&)) {
  std::vector<std::string> names;
  for (const TOption& option : OptionTable()) {
    if (keep(option)) names.emplace_back(option.name);
  }
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionTablePartners,
                         testing::ValuesIn(RowNames([](const TOption& row) { return !row.goes_with.empty(); })),
                         TestName);
INSTANTIATE_TEST_SUITE_P(Rows, OptionTableExclusions,
                         testing::ValuesIn(RowNames([](const TOption& row) { return !row.excludes.empty(); })),
                         TestName);
// --help and --version answer however often they are asked.
INSTANTIATE_TEST_SUITE_P(Rows, OptionTableTwice,
                         testing::ValuesIn(RowNames([](const TOption& row) { return row.job != TJob::Answer; })),
                         TestName);
INSTANTIATE_TEST_SUITE_P(Rows, OptionTableCompletionOfRow,
                         testing::ValuesIn(RowNames([](const TOption&) { return true; })), TestName);

}  // namespace
}  // namespace zelvanor
