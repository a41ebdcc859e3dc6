// The cutting files read back by other readers: ezdxf checks each part's
// cut outline in the DXF against the development it computes from the
// inputs by the closed forms, for sheets and seams; with neither, the cones
// are the exact patterns a, b and t; and the SVG, parsed as XML,
// runs through the DXF's corners and arcs (tests/drawing/dxf_parts_check.py,
// tests/drawing/svg_parts_check.py).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <fstream>
#include <string>
#include <vector>

#include "drawing/write_dxf.h"
#include "drawing/write_svg.h"
#include "tests/support/dxf_contents.h"
#include "tests/support/design_for.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

struct TPartsDesign {
  const char* name;
  TTexts texts;  // decimal comma
};

void PrintTo(const TPartsDesign& d, std::ostream* os) { *os << d.name; }

// The usual chamber, a diffuser past half a circle when flat, and one whose
// belly is left out for its negative L3.
const TPartsDesign kPartsDesigns[] = {
    {"Default", {}},
    {"Diffuser45", {{"dsz", "45"}}},
    {"NegativeL3", {{"ford", "12000"}}},
};

struct TWorkshopCase {
  const char* name;
  double thickness;
  double seam;
};

void PrintTo(const TWorkshopCase& c, std::ostream* os) { *os << c.name; }

const TWorkshopCase kWorkshopCases[] = {
    {"Bare", 0, 0},        {"BareSeam5", 0, 5},  {"Sheet1", 1, 0},
    {"Sheet1Seam5", 1, 5}, {"Sheet1_5", 1.5, 0}, {"Sheet1_5Seam5", 1.5, 5},
};

std::vector<std::string> CliTexts(const TTexts& texts) {
  std::vector<std::string> arguments{"--separator", ","};
  for (const auto& [name, text] : texts) arguments.push_back(name + "=" + text);
  return arguments;
}

std::string Std(const QString& text) { return text.toStdString(); }

// A length as the driver reads it with the separator ",".
std::string CommaText(double mm) { return QString::number(mm).replace('.', ',').toStdString(); }

class DxfParts : public testing::TestWithParam<std::tuple<TPartsDesign, TWorkshopCase>> {};

// The driver writes the files and, as --json, the inputs it read, from
// which the check computes each part's development.
TEST_P(DxfParts, OutlinesAreTheMidSurfaceDevelopment) {
  const auto& [design, workshop] = GetParam();
  QTemporaryDir dir;
  const std::string json = Std(dir.filePath("design.json"));
  const std::string dxf = Std(dir.filePath("parts.dxf"));
  const std::string svg = Std(dir.filePath("parts.svg"));
  std::vector<std::string> arguments = CliTexts(design.texts);
  arguments.insert(arguments.end(), {"--json", "--sheet", CommaText(workshop.thickness), "--seam",
                                     CommaText(workshop.seam), "--dxf", dxf, "--svg", svg});
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::ofstream(json, std::ios::binary) << run.out;

  const TProcessResult check = RunProcess(
      PYTHON_WITH_EZDXF,
      {DXF_PARTS_CHECK, "develop", json, std::to_string(workshop.thickness), std::to_string(workshop.seam), dxf});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "");
  const TProcessResult svg_check = RunProcess(PYTHON_WITH_EZDXF, {SVG_PARTS_CHECK, svg, dxf});
  EXPECT_EQ(svg_check.exit_code, 0) << svg_check.out << svg_check.err;
  EXPECT_EQ(svg_check.out, "");
  const TProcessResult audit = RunProcess(PYTHON_WITH_EZDXF, {DXF_AUDIT_SCRIPT, dxf});
  EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
}

INSTANTIATE_TEST_SUITE_P(Designs, DxfParts,
                         testing::Combine(testing::ValuesIn(kPartsDesigns), testing::ValuesIn(kWorkshopCases)),
                         [](const testing::TestParamInfo<DxfParts::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// With no sheet and no seam the cones' flat parts are the exact patterns.
struct TExactCase {
  const char* name;
  std::vector<std::string> arguments;
};

void PrintTo(const TExactCase& c, std::ostream* os) { *os << c.name; }

const TExactCase kExactCases[] = {
    {"Default", {}},
    {"Diffuser45", {"dsz=45"}},
    {"Ford12000", {"ford=12000"}},
    {"BothCones85", {"dsz=85", "ksz=85"}},
    {"Konfuzor60", {"ksz=60"}},
    {"Diffuser01", {"dsz=0,1"}},
};

class DxfConesExact : public testing::TestWithParam<TExactCase> {};

TEST_P(DxfConesExact, WithoutSheetAndSeam) {
  QTemporaryDir dir;
  const std::string dxf = Std(dir.filePath("parts.dxf"));
  const std::string json = Std(dir.filePath("design.json"));
  std::vector<std::string> arguments{"--separator", ",", "--json"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  arguments.insert(arguments.end(), {"--dxf", dxf});
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::ofstream(json, std::ios::binary) << run.out;
  const TProcessResult check = RunProcess(PYTHON_WITH_EZDXF, {DXF_PARTS_CHECK, "exact", json, dxf});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "");
}

INSTANTIATE_TEST_SUITE_P(Designs, DxfConesExact, testing::ValuesIn(kExactCases),
                         [](const testing::TestParamInfo<TExactCase>& info) {
                           return std::string(info.param.name);
                         });

// The design's name as the DXF's readers take it: ASCII with the \U+
// escapes of other characters, one line; the SVG keeps the characters.
struct TNameCase {
  const char* name;
  std::string given;  // UTF-8
  std::string in_dxf;
  std::string in_svg;
};

void PrintTo(const TNameCase& c, std::ostream* os) { *os << c.name; }

const TNameCase kNameCases[] = {
    {"Ascii", "KX 125", "KX 125", "KX 125"},
    {"Hungarian", "Kipufog\u00F3 \u0150", "Kipufog\\U+00F3 \\U+0150", "Kipufog\u00F3 \u0150"},
    {"BeyondFourHexDigits", "Pipe \U0001F527", "Pipe ?", "Pipe \U0001F527"},
    {"LineBreakAndTab", "two\nlines\tand tab", "two lines and tab", "two lines and tab"},
    {"NotUtf8", "bad \xFF byte", "bad ? byte", "bad \uFFFD byte"},
};

class DesignNameInFiles : public testing::TestWithParam<TNameCase> {};

TEST_P(DesignNameInFiles, StandsOnEveryPartAsReadersTakeIt) {
  QTemporaryDir dir;
  TWorkshopOptions options;
  options.name = GetParam().given;
  const TDesignState state = DesignFor({});
  const QString dxf = dir.filePath("parts.dxf");
  const QString svg = dir.filePath("parts.svg");
  const TChamberModel model = BuildChamberModel(state, options);
  WriteDxf(model, dxf);
  WriteSvg(model, svg);
  const TProcessResult audit = RunProcess(PYTHON_WITH_EZDXF, {DXF_AUDIT_SCRIPT, Std(dxf)});
  EXPECT_EQ(audit.exit_code, 0) << audit.out << audit.err;
  const TDxfContents contents = ReadDxf(Std(dxf));
  ASSERT_TRUE(contents.read);
  const auto named = std::count_if(contents.texts.begin(), contents.texts.end(),
                                   [](const TDxfLabel& t) { return t.text == GetParam().in_dxf; });
  EXPECT_EQ(named, 5);  // one label on each part
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  EXPECT_NE(text.find(">" + GetParam().in_svg + "</text>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Names, DesignNameInFiles, testing::ValuesIn(kNameCases),
                         [](const testing::TestParamInfo<TNameCase>& info) { return std::string(info.param.name); });

}  // namespace
