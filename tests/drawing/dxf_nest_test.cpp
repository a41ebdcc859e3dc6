// The nested cutting files as the driver writes them with --stock, read
// back by other readers: ezdxf measures the DXF's outlines on their stock
// sheets (tests/drawing/dxf_nest_check.py), and the SVG is checked against
// the DXF, sheet for sheet.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
