// zelvanor-cli's bent chamber options refused: routes that cannot be built
// or read, and options that do not go together, are refused with their
// reason and exit status, and nothing is written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

// One command line that must be refused. An argument that starts with OUT/ stands for a file in
// the test's temporary folder, which is not known until the test runs.
struct TRefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  int exit_code;
  // Only a part of standard error has to match, so a case may leave out text that varies, such as
  // the folder of none.txt.
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would show the parameter as raw bytes.
void PrintTo(const TRefusedCase& c, std::ostream* os) { *os << c.name; }

class BentChamberRefusals : public testing::TestWithParam<TRefusedCase> {};

TEST_P(BentChamberRefusals, WriteNothing) {
  const QTemporaryDir dir;
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& a : arguments) {
    // Only a leading OUT/ is replaced: OUT/g.json becomes g.json inside the folder, while values
    // such as 100:30 pass unchanged.
    if (a.rfind("OUT/", 0) == 0) a = dir.filePath(QString::fromStdString(a.substr(4))).toStdString();
  }
  const TProcessResult run = Cli(arguments);
  EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  // Several cases ask for more than one output, so this also catches a file written before another
  // output was refused.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// Status 1 is for a request that reads well but cannot be built, 64 for a command line that is
// wrong in itself and 3 for a route file that cannot be opened. The lengths in the messages, such
// as 1365.8 and 667.9 mm, belong to the default design, as no case sets an input, so they move
// with the defaults. In far_beyond_the_chamber a 1 with 308 zeros still fits a double. In
// given_to_many_decimals the second bend lies less than a ten-millionth of a millimetre before the
// first, and must still be told apart.
const TRefusedCase kRefusals[] = {
    {"outside_the_chamber",
     {"--bend", "1500:10", "--geometry", "OUT/g.json", "--mesh", "OUT/m.stl"},
     1,
     "zelvanor-cli: bend 1 (1500 mm, 10\u00b0): lies outside the chamber, which runs from 0 to 1365.8 mm"},
    {"on_a_boundary",
     {"--bend", "100:20", "--bend", "667.9:10", "--mesh", "OUT/m.stl"},
     1,
     "zelvanor-cli: bend 2 (667.9 mm, 10\u00b0): lies on the boundary of the diffuser and the belly: move it a few mm "
     "into one of them"},
    {"too_close",
     {"--bend", "100:40", "--bend", "105:40", "--geometry", "OUT/g.json"},
     1,
     "zelvanor-cli: bend 2 (105 mm, 40\u00b0): comes too close to bend 1: their cuts meet; it may follow it from "
     "111.9 mm"},
    {"angle_beyond_the_cone",
     {"--bend", "1000:170", "--geometry", "OUT/g.json"},
     1,
     "zelvanor-cli: bend 1 (1000 mm, 170\u00b0): the konfuzor's cone (half-angle 7.0\u00b0) cannot be cut for it"},
    {"out_of_order",
     {"--bend", "500:10", "--bend", "200:10", "--geometry", "OUT/g.json"},
     1,
     "zelvanor-cli: bend 2 (200 mm, 10\u00b0): comes before bend 1"},
    {"unreadable_bend", {"--bend", "100;30", "--geometry", "OUT/g.json"}, 64, "zelvanor-cli: --bend: a bend is"},
    {"zero_angle",
     {"--bend", "100:0", "--geometry", "OUT/g.json"},
     64,
     "a bend's ANGLE lies between 0 and 180 degrees"},
    {"bend_without_an_output_for_it",
     {"--bend", "100:30", "--report", "OUT/r.txt"},
     64,
     "--bend goes with --pdf, --svg, --dxf, --geometry, --mesh, --step or --cut-list"},
    {"segment_too_wide_to_split",
     {"--bend", "100:30", "--bend", "200:30", "--bend", "400:13.33:90", "--bend", "500:13.33", "--bend", "600:13.34",
      "--max-part", "150x150", "--dxf", "OUT/c.dxf", "--geometry", "OUT/g.json", "--pdf", "OUT/c.pdf"},
     1,
     "zelvanor-cli: Diff\u00fazor 4/4 does not fit the largest part of 150.0 x 150.0 mm in any turn"},
    {"far_beyond_the_chamber",
     {"--bend", "1" + std::string(308, '0') + ":30", "--geometry", "OUT/g.json"},
     1,
     "zelvanor-cli: bend 1 (1e+308 mm, 30\u00b0): lies outside the chamber, which runs from 0 to 1365.8 mm\n"},
    {"given_to_many_decimals",
     {"--bend", "100.123456789:30", "--bend", "100.1234567:20", "--geometry", "OUT/g.json"},
     1,
     "zelvanor-cli: bend 2 (100.1234567 mm, 20\u00b0): comes before bend 1"},
    {"straight_part_too_wide_to_split",
     {"--max-part", "60x60", "--dxf", "OUT/c.dxf", "--cut-list", "OUT/c.csv"},
     1,
     "zelvanor-cli: Header does not fit the largest part of 60.0 x 60.0 mm in any turn, even in 100 segments"},
    {"bend_and_route",
     {"--bend", "100:30", "--route", "OUT/r.txt", "--mesh", "OUT/m.stl"},
     64,
     "--bend and --route do not go together"},
    {"unknown_seam_side", {"--seam-side", "left", "--mesh", "OUT/m.stl"}, 64, "unknown seam side left"},
    {"missing_route_file", {"--route", "OUT/none.txt", "--mesh", "OUT/m.stl"}, 3, "none.txt: No such file"},
    {"geometry_over_the_mesh",
     {"--geometry", "OUT/same", "--mesh", "OUT/same"},
     64,
     "--geometry and --mesh name the same file"},
};

// The case name ends the test's name, as in Routes/BentChamberRefusals.WriteNothing/too_close, so
// it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Routes, BentChamberRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Stands apart from the table because the route file has to be written before the driver runs.
TEST(BentChamberRefusals, RouteFileLineThatIsNoBend) {
  const QTemporaryDir dir;
  const std::string route = dir.filePath("route.txt").toStdString();
  std::ofstream(route) << "100:30\n# fine so far\n200:30:x\n";
  const std::string mesh = dir.filePath("m.stl").toStdString();
  const TProcessResult run = Cli({"--route", route, "--mesh", mesh});
  EXPECT_EQ(run.exit_code, 64);
  EXPECT_NE(run.err.find("--route " + route + ": line 3: "), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(mesh)));
}

}  // namespace
