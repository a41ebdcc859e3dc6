// zelvanor-cli's --plot refused by the file system: a plot that cannot be
// written is a file error after the sweep's lines, and leaves no file.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;

namespace {

// A plot that cannot be written is a file error after the lines, and
// leaves no file.
TEST(SweepPlot, UnwritablePlotIsAFileError) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("missing/plot.png");
  const TProcessResult run = Cli({"--separator", ".", "--sweep", "ford=5000:6000:500", "--plot", path});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.err.find("zelvanor-cli: cannot write " + path), std::string::npos) << run.err;
  // The header and one line for each of the three designs.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << run.out;
  EXPECT_TRUE(dir.Empty());
}

}  // namespace
