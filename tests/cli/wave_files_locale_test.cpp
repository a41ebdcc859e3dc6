// The files of the chamber's waves, and a sweep's plot and map with the
// separator given, do not depend on the locale the driver runs in: a
// Hungarian run, whose C library would write decimal commas, writes the
// bytes of a run in the C locale, and a CSV reads back as a number between
// each pair of commas.

#include <gtest/gtest.h>
#include <locale.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

constexpr const char* kHungarian = "hu_HU.UTF-8";

struct TWaveFileCase {
  const char* name;
  const char* file;                    // what the run writes, in the run's folder
  std::vector<std::string> arguments;  // "FILE" stands for the file's path
  bool csv;                            // read back cell by cell as well
};

const TWaveFileCase kCases[] = {
    {"Trace", "x.csv", {"--waves", "FILE", "--cell-size", "20", "--wave-cycles", "2"}, true},
    {"SodCase", "x.csv", {"--waves-case", "sod", "FILE"}, true},
    {"SpeedSweep", "x.csv", {"--waves-rpm", "6000:8000:1000", "FILE", "--cell-size", "20", "--wave-cycles", "2"}, true},
    // The plot's title and notes carry Lr and the sound speeds.
    {"TracePlot", "x.svg", {"--waves", "FILE", "--cell-size", "20", "--wave-cycles", "2"}, false},
    {"SpeedPlot", "x.svg", {"--waves-rpm", "6000:8000:1000", "FILE", "--cell-size", "20", "--wave-cycles", "2"}, false},
    // A sweep's lines and plot follow the decimal separator, which a
    // Hungarian locale makes a comma unless it is given: given, the same.
    {"SweepPlot",
     "x.svg",
     {"--separator", ".", "--sweep", "ford=6000:8000:500", "--plot", "FILE", "--plot-values", "el2,er"},
     false},
    {"SweepMap",
     "x.svg",
     {"--separator", ".", "--sweep", "ford=6000:8000:1000", "--sweep", "seb=480:520:20", "--map", "FILE",
      "--plot-values", "el2"},
     false},
};

struct TRun {
  TProcessResult process;
  std::string bytes;
};

TRun RunIn(const std::string& locale, const TWaveFileCase& c, const TTemporaryDirectory& folder) {
  const std::string path = folder.File(locale + "-" + c.file);
  std::vector<std::string> arguments{"LC_ALL=" + locale, ZELVANOR_CLI};
  for (const std::string& argument : c.arguments) arguments.push_back(argument == "FILE" ? path : argument);
  TRun run{RunProcess("/usr/bin/env", arguments), {}};
  if (run.process.exit_code == 0) run.bytes = ReadWholeFile(path);
  return run;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

class WaveFileLocale : public testing::TestWithParam<TWaveFileCase> {};

TEST_P(WaveFileLocale, HungarianRunWritesTheBytesOfTheCLocale) {
  // Without the locale the run would fall back to C and prove nothing.
  locale_t hungarian = newlocale(LC_ALL_MASK, kHungarian, nullptr);
  ASSERT_NE(hungarian, nullptr) << kHungarian << " is not installed";
  freelocale(hungarian);

  const TWaveFileCase& c = GetParam();
  TTemporaryDirectory folder;
  const TRun in_c = RunIn("C", c, folder);
  const TRun in_hungarian = RunIn(kHungarian, c, folder);
  ASSERT_EQ(in_c.process.exit_code, 0) << in_c.process.err;
  ASSERT_EQ(in_hungarian.process.exit_code, 0) << in_hungarian.process.err;
  ASSERT_FALSE(in_c.bytes.empty());
  EXPECT_TRUE(in_hungarian.bytes == in_c.bytes) << "the files differ";
  EXPECT_EQ(in_hungarian.process.out, in_c.process.out);

  if (!c.csv) return;
  // Every line of numbers has the header's cells, each a whole number text.
  std::istringstream lines(in_hungarian.bytes);
  std::vector<std::string> header;
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Cells(line);
    if (header.empty()) {
      header = cells;
      continue;
    }
    ++rows;
    ASSERT_EQ(cells.size(), header.size()) << line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (header[i] == "settled" || header[i] == "error") continue;
      double value = 0;
      const char* end = cells[i].data() + cells[i].size();
      const auto read = std::from_chars(cells[i].data(), end, value);
      EXPECT_TRUE(read.ec == std::errc() && read.ptr == end) << header[i] << " = " << cells[i];
    }
  }
  EXPECT_GT(rows, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, WaveFileLocale, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TWaveFileCase>& info) { return info.param.name; });

}  // namespace
