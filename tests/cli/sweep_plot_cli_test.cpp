// zelvanor-cli's --plot refused by the file system: a plot that cannot be
// written is a file error after the sweep's lines, and leaves no file.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;

namespace {

TProcessResult Cli(const std::vector<std::string>& arguments) { return RunProcess(ZELVANOR_CLI, arguments); }

enum class TKind { Valid, Belly, NoResult };

struct TPoint {
  double ford;
  TKind kind;
};

// The points of the sweep from its CSV lines: the value of ford, and
// whether the line is valid, valid with a negative belly, or neither.
std::vector<TPoint> Points(const std::string& csv) {
  std::vector<TPoint> points;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> values(1);
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        values.emplace_back();
      } else {
        values.back() += c;
      }
    }
    // line, status, messages, error, warning, ford, ...
    const TKind kind = values[1] != "valid" ? TKind::NoResult : values[4] == "true" ? TKind::Belly : TKind::Valid;
    points.push_back({std::stod(values[5]), kind});
  }
  return points;
}

// A plot that cannot be written is a file error after the lines, and
// leaves no file.
TEST(SweepPlot, UnwritablePlotIsAFileError) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("missing/plot.png");
  const TProcessResult run = Cli({"--separator", ".", "--sweep", "ford=5000:6000:500", "--plot", path});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.err.find("zelvanor-cli: cannot write " + path), std::string::npos) << run.err;
  EXPECT_EQ(Points(run.out).size(), 3u);
  EXPECT_TRUE(dir.Empty());
}

}  // namespace
