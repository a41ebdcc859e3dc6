// zelvanor-cli --step as a run: what it refuses before anything is written,
// the same bytes from the same design on every run with the time stamp
// SOURCE_DATE_EPOCH gives, a file of ASCII alone, standard output, and
// Open CASCADE loaded for a STEP file alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

// The runs' messages in English; one test runs in the program's home locale.
class TCLocale : public testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(::setenv("LC_ALL", "C", 1), 0); }
};
const testing::Environment* const kCLocale = testing::AddGlobalTestEnvironment(new TCLocale);

struct TRefusal {
  const char* name;
  std::vector<std::string> arguments;  // OUT/ stands for the test's folder
  int exit_code;
  const char* message;
};

void PrintTo(const TRefusal& c, std::ostream* os) { *os << c.name; }

class StepRefusals : public testing::TestWithParam<TRefusal> {};

TEST_P(StepRefusals, WriteNothing) {
  const TTemporaryDirectory dir;
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& a : arguments) {
    if (a.rfind("OUT/", 0) == 0) a = dir.File(a.substr(4));
  }
  const TProcessResult run = Cli(arguments);
  EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_TRUE(dir.Empty());
}

const TRefusal kRefusals[] = {
    {"no_sheet", {"--step", "OUT/c.step"}, 64, "zelvanor-cli: --step goes with --sheet"},
    {"no_sheet_with_others", {"--step", "OUT/c.step", "--mesh", "OUT/m.stl"}, 64, "--step goes with --sheet"},
    {"sheet_of_nothing", {"--sheet", "0", "--step", "OUT/c.step"}, 64, "zelvanor-cli: --step needs a --sheet of more than 0 mm"},
    {"bend_outside_the_chamber",
     {"--sheet", "1", "--bend", "1500:10", "--step", "OUT/c.step", "--mesh", "OUT/m.stl"},
     1,
     "zelvanor-cli: bend 1 (1500 mm, 10\u00b0): lies outside the chamber"},
    {"over_another_output", {"--sheet", "1", "--step", "OUT/same", "--mesh", "OUT/same"}, 64,
     "--mesh and --step name the same file"},
};

INSTANTIATE_TEST_SUITE_P(Runs, StepRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Every character of a STEP file is ASCII; other letters of the names go
// as \X2\ and their UTF-16 code units. The numbers keep their decimal
// point in a locale of decimal commas.
TEST(StepRun, WritesTheSameAsciiBytesWithTheGivenTimeStamp) {
  const TTemporaryDirectory dir;
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);
  const std::vector<std::string> arguments = {"--sheet", "1.2", "--bend", "150:30", "--bend", "800:25:90", "--name",
                                              "R\u00e9sz\u00fc"};
  std::vector<std::string> files;
  for (const char* locale : {"C", "C", "hu_HU.UTF-8"}) {
    ASSERT_EQ(setenv("LC_ALL", locale, 1), 0);
    const std::string name = dir.File(std::to_string(files.size()) + ".step");
    std::vector<std::string> run_arguments = arguments;
    run_arguments.insert(run_arguments.end(), {"--step", name});
    const TProcessResult run = Cli(run_arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    files.push_back(ReadWholeFile(name));
  }
  ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(files[0], files[1]);
  EXPECT_EQ(files[0], files[2]) << "in hu_HU.UTF-8";
  const std::string& step = files[0];
  EXPECT_EQ(step.rfind("ISO-10303-21;\n", 0), 0u);
  EXPECT_NE(step.find("FILE_NAME('R\\X2\\00E9\\X0\\sz\\X2\\00FC\\X0\\','2023-11-14T22:13:20'"), std::string::npos)
      << step.substr(0, 400);
  EXPECT_NE(step.find("PRODUCT('Diff\\X2\\00FA\\X0\\zor'"), std::string::npos);
  EXPECT_NE(step.find("PRODUCT('Header 2/2'"), std::string::npos);
  for (const char c : step) {
    ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "a byte beyond ASCII";
  }
  EXPECT_TRUE(step.ends_with("ENDSEC;\nEND-ISO-10303-21;\n"));
}

TEST(StepRun, WithoutAGivenTimeStampTakesTheEpoch) {
  const TTemporaryDirectory dir;
  unsetenv("SOURCE_DATE_EPOCH");
  const TProcessResult run = Cli({"--sheet", "1", "--step", dir.File("c.step")});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(ReadWholeFile(dir.File("c.step")).find("'1970-01-01T00:00:00'"), std::string::npos);
}

// On standard output the file takes the results' place, and nothing the
// library says comes between.
TEST(StepRun, StandardOutputHoldsTheFileAlone) {
  const TTemporaryDirectory dir;
  const TProcessResult to_file = Cli({"--sheet", "1.5", "--step", dir.File("c.step")});
  ASSERT_EQ(to_file.exit_code, 0) << to_file.err;
  const TProcessResult to_output = Cli({"--sheet", "1.5", "--step", "-"});
  ASSERT_EQ(to_output.exit_code, 0) << to_output.err;
  EXPECT_EQ(to_output.err, "");
  EXPECT_EQ(to_output.out, ReadWholeFile(dir.File("c.step")));
}

// A design file's sheet serves --step as --sheet does; a file whose sheet
// has no thickness is refused once it is read, and nothing is written.
TEST(StepRun, TakesTheSheetOfADesignFile) {
  const TTemporaryDirectory dir;
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1700000000", 1), 0);
  const auto design = [&dir](const std::string& sheet) {
    const std::string name = dir.File("design-" + sheet + ".json");
    WriteWholeFile(name,
                   R"({"format": "zelvanor-design", "version": 1,
 "inputs": {"ford": "6000", "szog": "142", "seb": "540", "d1": "30", "d3": "2,5",
            "d5": "0,62", "l1": "10", "l5": "10", "dsz": "3,5", "ksz": "7"},
 "options": {"sheet_mm": )" + sheet + R"(, "seam_mm": 0, "seam_side": "inside", "rolling_lines_deg": 0,
             "max_part": null, "stock": null, "units": "mm", "paper": "A4", "name": "Pipe"},
 "route": [{"position_mm": 150, "angle_deg": 30, "roll_deg": 0}]})");
    return name;
  };
  const TProcessResult from_file = Cli({"--separator", ",", "--design", design("1.5"), "--step", dir.File("file.step")});
  const TProcessResult from_options = Cli({"--separator", ",", "--sheet", "1,5", "--bend", "150:30", "--name", "Pipe",
                                           "--step", dir.File("options.step")});
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(from_file.exit_code, 0) << from_file.err;
  ASSERT_EQ(from_options.exit_code, 0) << from_options.err;
  EXPECT_EQ(ReadWholeFile(dir.File("file.step")), ReadWholeFile(dir.File("options.step")));

  const TProcessResult no_sheet = Cli({"--separator", ",", "--design", design("0"), "--step", dir.File("none.step")});
  EXPECT_EQ(no_sheet.exit_code, 64);
  EXPECT_NE(no_sheet.err.find("--step needs a sheet of more than 0 mm: the design "), std::string::npos) << no_sheet.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.step")));
}

// The drawing program loads the plugin, and with it Open CASCADE, only for
// a STEP file.
TEST(StepRun, OpenCascadeIsLoadedForAStepFileAlone) {
  const TTemporaryDirectory dir;
  for (const bool step : {false, true}) {
    std::vector<std::string> arguments = {"--sheet", "1", "--svg", dir.File("c.svg")};
    if (step) arguments.insert(arguments.end(), {"--step", dir.File("c.step")});
    ASSERT_EQ(::setenv("LD_DEBUG", "libs", 1), 0);
    const TProcessResult run = Cli(arguments);
    ::unsetenv("LD_DEBUG");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find("/libQt6Gui.so"), std::string::npos) << "the loader told nothing";
    EXPECT_EQ(run.err.find("/zelvanor-step.so") != std::string::npos, step);
    EXPECT_EQ(run.err.find("/libTKernel.so") != std::string::npos, step);
  }
}

// A drawing program without its plugin says so and writes nothing.
TEST(StepRun, WithoutThePluginNothingIsWritten) {
  const TTemporaryDirectory programs;
  const TTemporaryDirectory out;
  const std::string copy = programs.File("zelvanor-cli-draw");
  std::filesystem::copy_file(ZELVANOR_DRAWING_PROGRAM, copy);
  const TProcessResult run =
      RunProcess(copy, {"--sheet", "1", "--svg", out.File("c.svg"), "--step", out.File("c.step")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("zelvanor-cli: cannot load the STEP writer: " + programs.File("zelvanor-step.so")),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(out.Empty());
}

}  // namespace
