// The driver hands every run that draws over to the drawing program and
// loads the drawing's libraries only then.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design_file/design_file.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;
namespace fs = std::filesystem;

namespace {

// Qt's GUI and dxflib for the drawings, Clipper and NLopt for the nesting.
const std::vector<std::string> kDrawingLibraries = {"libQt6Gui.so", "libdxflib.so", "libpolyclipping.so",
                                                    "libnlopt.so"};

// The dynamic loader's account of the libraries one run loads, on standard
// error.
struct TLoaderCase {
  const char* name;
  std::vector<std::string> arguments;
  bool draws;
};

class DrawingProgramLoads : public testing::TestWithParam<TLoaderCase> {};

TEST_P(DrawingProgramLoads, TheDrawingLibrariesOnlyToDraw) {
  const TLoaderCase& c = GetParam();
  // "@design" is a design file of the workshop's, with a bent route.
  const TTemporaryDirectory folder;
  std::vector<std::string> arguments = c.arguments;
  for (std::string& argument : arguments) {
    if (argument != "@design") continue;
    argument = folder.File("design.json");
    TDesignFile design;
    design.inputs = {"6000", "142", "540", "30", "2.5", "0.62", "10", "10", "3.5", "7"};
    design.options.name = kDefaultDesignName;
    design.options.route = {{200, 30, 0}};
    ASSERT_EQ(WriteDesignFile(argument, design), "");
  }
  ASSERT_EQ(::setenv("LD_DEBUG", "libs", 1), 0);
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  ::unsetenv("LD_DEBUG");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Without Qt Core in the account the loader told nothing.
  EXPECT_NE(run.err.find("/libQt6Core.so"), std::string::npos) << run.err;
  for (const std::string& library : kDrawingLibraries) {
    EXPECT_EQ(run.err.find("/" + library) != std::string::npos, c.draws) << library;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DrawingProgramLoads,
    testing::Values(TLoaderCase{"Plain", {}, false}, TLoaderCase{"Json", {"--json"}, false},
                    TLoaderCase{"ReportToStandardOutput", {"--report", "-"}, false},
                    TLoaderCase{"Design", {"--separator", ".", "--design", "@design"}, false},
                    TLoaderCase{"DesignDrawn", {"--separator", ".", "--design", "@design", "--svg", "/dev/null"}, true},
                    TLoaderCase{"Svg", {"--svg", "/dev/null"}, true}, TLoaderCase{"Dxf", {"--dxf", "/dev/null"}, true}),
    [](const testing::TestParamInfo<TLoaderCase>& info) { return std::string(info.param.name); });

// The driver and the drawing program copied into a layout of their own.
struct TLayoutCase {
  const char* name;
  const char* drawing_program;  // where it lies, from the driver's folder; null: nowhere
  fs::perms permissions;
  int exit_code;
  const char* error;  // what follows "zelvanor-cli: " on standard error, with DIR for the driver's folder
};

class DrawingProgramFound : public testing::TestWithParam<TLayoutCase> {};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST_P(DrawingProgramFound, BesideTheDriverOrInstalled) {
  const TLayoutCase& c = GetParam();
  const TTemporaryDirectory prefix;
  const fs::path bin = prefix.path() / "bin";
  fs::create_directories(bin);
  fs::copy_file(ZELVANOR_CLI, bin / "zelvanor-cli");
  if (c.drawing_program) {
    const fs::path program = bin / c.drawing_program;
    fs::create_directories(program.parent_path());
    fs::copy_file(ZELVANOR_DRAWING_PROGRAM, program);
    fs::permissions(program, c.permissions);
  }
  const std::string driver = (bin / "zelvanor-cli").string();
  const TProcessResult drawn = RunProcess(driver, {"--svg", "-"});
  EXPECT_EQ(drawn.exit_code, c.exit_code) << drawn.err;
  if (c.exit_code == 0) {
    EXPECT_EQ(drawn.out, RunProcess(ZELVANOR_CLI, {"--svg", "-"}).out);
  } else {
    EXPECT_EQ(drawn.out, "");
    EXPECT_EQ(drawn.err, "zelvanor-cli: " + Replaced(c.error, "DIR", bin.string()) + "\n");
  }
  // What draws nothing needs no drawing program.
  const TProcessResult json = RunProcess(driver, {"--json"});
  EXPECT_EQ(json.exit_code, 0) << json.err;
  EXPECT_EQ(json.out, RunProcess(ZELVANOR_CLI, {"--json"}).out);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DrawingProgramFound,
    testing::Values(TLayoutCase{"Beside", "zelvanor-cli-draw", fs::perms::owner_all, 0, ""},
                    TLayoutCase{"Installed", "../libexec/zelvanor/zelvanor-cli-draw", fs::perms::owner_all, 0, ""},
                    TLayoutCase{"Missing", nullptr, fs::perms::none, 3,
                                "cannot find the drawing program: neither DIR/zelvanor-cli-draw nor "
                                "DIR/../libexec/zelvanor/zelvanor-cli-draw exists"},
                    TLayoutCase{"NotExecutable", "zelvanor-cli-draw", fs::perms::owner_read | fs::perms::owner_write, 3,
                                "cannot start the drawing program DIR/zelvanor-cli-draw: Permission denied"}),
    [](const testing::TestParamInfo<TLayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
