#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/write_report.h"
#include "tests/report/report_test_support.h"
#include "tests/support/default_inputs.h"
#include "tests/support/string_output.h"

using namespace zelvanor;

namespace {

// The results of the worked design after rounding to tenths.
TDesignResults WorkedResults() {
  TDesignResults r;
  r.Lr = 1065;
  r.D3 = 75;
  r.D5 = 18.6L;
  r.L1 = 300;
  r.L2 = 367.9L;
  r.L3 = 282.3L;
  r.L4 = 229.7L;
  r.L5 = 186;
  r.L = 1365.9L;
  r.diffuzor = {22.0L, 614.3L, 245.7L, 569.6L, 227.9L, 229.9L, 92.0L, 386.4L};
  r.konfuzor = {43.9L, 307.7L, 76.3L, 221.8L, 55.0L, 213.3L, 52.9L, 252.7L};
  return r;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
    throw std::logic_error("not exactly once: " + from);
  }
  return text.replace(at, from.size(), to);
}

struct ReportCase {
  const char* name;
  TDesignInputs inputs;
  TDesignResults results;
  std::string expected;
  friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

class WholeReport : public testing::TestWithParam<ReportCase> {};

TEST_P(WholeReport, Bytes) {
  const ReportCase& c = GetParam();
  TStringOutput output;
  WriteReport(output, c.inputs, c.results);
  EXPECT_EQ(output.lines(), 42);
  EXPECT_EQ(output.text, c.expected);
}

TDesignInputs WithInput(long double TDesignInputs::*field, long double value) {
  TDesignInputs in = DefaultInputs();
  in.*field = value;
  return in;
}

TDesignResults WithNegativeBelly() {
  TDesignResults r = WorkedResults();
  r.L3 = -569.7L;
  return r;
}

std::vector<ReportCase> ReportCases() {
  const std::string worked = ReadFixture("worked_report.txt");
  return {
      {"worked_design", DefaultInputs(), WorkedResults(), worked},
      {"before_any_calculate", TDesignInputs{}, TDesignResults{}, ReadFixture("all_zero_report.txt")},
      {"too_wide_value_pushes_its_line", WithInput(&TDesignInputs::ford, 1234567.8L), WorkedResults(),
       Replaced(worked, "          6000.0 1/min", "         1234567.8 1/min")},
      {"exponent_form_ratio", WithInput(&TDesignInputs::d3, 0x1p120L), WorkedResults(),
       Replaced(worked, "D3 = D1 * 2.50", "D3 = D1 *  1.3E+0036")},
      {"negative_belly_length", DefaultInputs(), WithNegativeBelly(),
       Replaced(worked, "L3 =   282.3 mm", "L3 =  -569.7 mm")},
  };
}

INSTANTIATE_TEST_SUITE_P(States, WholeReport, testing::ValuesIn(ReportCases()),
                         [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The first `count` lines of a report, with their line ends.
std::string FirstLines(const std::string& report, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = report.find("\r\n", end) + 2;
  return report.substr(0, end);
}

class FailingLineEnd : public testing::TestWithParam<int> {};

TEST_P(FailingLineEnd, EndsTheReportThere) {
  const int line = GetParam();
  TStringOutput output(line);
  EXPECT_THROW(WriteReport(output, DefaultInputs(), WorkedResults()), std::runtime_error);
  EXPECT_EQ(output.lines(), line);
  EXPECT_EQ(output.text, FirstLines(ReadFixture("worked_report.txt"), line));
}

INSTANTIATE_TEST_SUITE_P(Lines, FailingLineEnd, testing::Values(1, 7, 34, 35, 41, 42));

}  // namespace
