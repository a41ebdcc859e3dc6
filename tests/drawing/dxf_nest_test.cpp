// The nested cutting files as the driver writes them with --stock, read
// back by other readers: ezdxf measures the DXF's outlines on their stock
// sheets (tests/drawing/dxf_nest_check.py), and the SVG is checked against
// the DXF, sheet for sheet.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/write_dxf.h"
#include "parts/chamber_model.h"
#include "parts/nesting.h"
#include "tests/support/design_for.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

struct TNestFileCase {
  const char* name;
  std::vector<std::string> arguments;  // the design and the workshop options
  double width;                        // of the stock sheet, mm
  double height;
  double gap;
};

void PrintTo(const TNestFileCase& c, std::ostream* os) { *os << c.name; }

// The parts of the cut list and their total area, mm².
struct TListedParts {
  int count = 0;
  double area = 0;
};

TListedParts ListedParts(const std::string& csv_path) {
  std::ifstream csv(csv_path);
  std::string line;
  std::getline(csv, line);  // the header
  TListedParts listed;
  while (std::getline(csv, line) && !line.starts_with("total")) {
    ++listed.count;
    listed.area += std::stod(line.substr(line.rfind(',') + 1));
  }
  return listed;
}

std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

class NestedFiles : public testing::TestWithParam<TNestFileCase> {};

TEST_P(NestedFiles, EveryPartOnOneSheetTheGapApart) {
  const TNestFileCase& c = GetParam();
  QTemporaryDir dir;
  const std::string dxf = dir.filePath("parts.dxf").toStdString();
  const std::string svg = dir.filePath("parts.svg").toStdString();
  const std::string csv = dir.filePath("cut-list.csv").toStdString();
  std::vector<std::string> arguments = c.arguments;
  arguments.insert(arguments.end(), {"--stock", Number(c.width) + "x" + Number(c.height), "--gap", Number(c.gap),
                                     "--dxf", dxf, "--svg", svg, "--cut-list", csv});
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const TListedParts listed = ListedParts(csv);
  ASSERT_GT(listed.count, 0);

  const TProcessResult check = RunProcess(PYTHON_WITH_EZDXF, {DXF_NEST_CHECK, Number(c.width), Number(c.height),
                                                              Number(c.gap), std::to_string(listed.count), dxf});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  ASSERT_TRUE(check.out.starts_with("sheets ")) << check.out;
  const int sheets = std::stoi(check.out.substr(7));
  EXPECT_NE(check.out.find("\nin arcs "), std::string::npos) << check.out;
  // No nesting needs fewer sheets than the parts' metal covers.
  EXPECT_GE(sheets, static_cast<int>(std::ceil(listed.area / (c.width * c.height))));

  const TProcessResult svg_check = RunProcess(PYTHON_WITH_EZDXF, {SVG_PARTS_CHECK, "--nested", svg, dxf});
  EXPECT_EQ(svg_check.exit_code, 0) << svg_check.out << svg_check.err;
  EXPECT_EQ(svg_check.out, "");
}

const std::vector<std::string> kBuilder = {"--sheet", "1.5", "--seam", "5", "--max-part", "300x300"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, NestedFiles,
    testing::Values(TNestFileCase{"DefaultOnOneSheet", {}, 1250, 625, 10},
                    TNestFileCase{"BuilderSegments", kBuilder, 600, 400, 10},
                    TNestFileCase{"SteepKonfuzorNarrowGap", {"ksz=30", "--seam", "5"}, 600, 400, 3},
                    TNestFileCase{"NegativeBellyWideGap", {"ford=12000"}, 1000, 500, 25},
                    TNestFileCase{"NoGap", {"--max-part", "200x200"}, 450, 400, 0},
                    TNestFileCase{"BentChamber",
                                  With({"--bend", "150:30", "--bend", "450:13:90", "--bend", "800:25"}, kBuilder), 1250,
                                  625, 10}),
    [](const testing::TestParamInfo<TNestFileCase>& info) { return std::string(info.param.name); });

// A quarter ring of 400 to 500 mm, apex at its origin, and a 250 mm plate:
// on a 520 mm stock sheet the plate has room only inside the ring's arc.
TFlatPart Ring() {
  TFlatPart part;
  part.section = TSection::Diffuzor;
  part.shape = TPartShape::Cone;
  part.inner = 400;
  part.outer = 500;
  part.sweep = 90;
  const double bulge = std::tan(std::numbers::pi / 8);
  part.cut = {{{400, 0}, 0}, {{500, 0}, bulge}, {{0, 500}, 0}, {{0, 400}, -bulge}};
  part.label = {450 * std::cos(std::numbers::pi / 4), 450 * std::sin(std::numbers::pi / 4)};
  part.seam_label = {480, 20};
  return part;
}

TFlatPart Plate() {
  TFlatPart part;
  part.section = TSection::Header;
  part.shape = TPartShape::Cylinder;
  part.circumference = 250;
  part.length = 250;
  part.cut = {{{0, 0}, 0}, {{250, 0}, 0}, {{250, 250}, 0}, {{0, 250}, 0}};
  part.label = {125, 125};
  part.seam_label = {240, 125};
  return part;
}

// The writer's nested file, read back: the plate inside the ring's arc, the
// outlines the gap apart where the arc holds it.
TEST(NestedFileParts, APartInsideAnotherOnesArc) {
  TWorkshopOptions options;
  options.stock = TFlatSize{520, 520};
  TChamberModel model = BuildChamberModel(DesignFor({}), options);
  model.parts = {Ring(), Plate()};
  model.stock_sheets = NestParts(model.parts, *options.stock, kNestingGap);
  QTemporaryDir dir;
  const QString dxf = dir.filePath("parts.dxf");
  WriteDxf(model, dxf);
  const TProcessResult check =
      RunProcess(PYTHON_WITH_EZDXF, {DXF_NEST_CHECK, "520", "520", Number(kNestingGap), "2", dxf.toStdString()});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "sheets 1\nin arcs 1\n");
}

}  // namespace
