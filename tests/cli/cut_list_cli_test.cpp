// zelvanor-cli's workshop options end to end: the cut list it writes, read
// back and checked against each part's flat development worked out here from
// the shown values, and the options it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/closed_form_design.h"
#include "tests/support/design_for.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/usage_message.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    rows.push_back(fields);
  }
  return rows;
}

// What a part takes of the sheet, worked out here, and how far the sampled
// box and the arithmetic leave each measure open beyond the printed digit.
struct TExpected {
  std::string part;
  double width, height, outline, area;
  double slack_length, slack_area;
};

// The box of a sector with its seam strip, from many points of its outline.
std::pair<double, double> SectorBox(double r, double R, double sweep, double seam) {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  const auto take = [&](double x, double y) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  };
  const int steps = 200000;
  for (int i = 0; i <= steps; ++i) {
    const double a = sweep * i / steps;
    take(R * std::cos(a), R * std::sin(a));
    take(r * std::cos(a), r * std::sin(a));
  }
  const double nx = -std::sin(sweep), ny = std::cos(sweep);
  take(R * std::cos(sweep) + seam * nx, R * std::sin(sweep) + seam * ny);
  take(r * std::cos(sweep) + seam * nx, r * std::sin(sweep) + seam * ny);
  return {x1 - x0, y1 - y0};
}

// The parts of the exact design, from the inputs by the closed forms.
std::vector<TExpected> ExpectedParts(const TDesignState& s, double thickness, double seam) {
  const TClosedFormDesign r = ClosedFormDesign(s.inputs);
  const auto d = [](long double v) { return static_cast<double>(v); };
  std::vector<TExpected> parts;
  const auto cylinder = [&](const char* name, double diameter, double length) {
    if (!(length > 0)) return;
    const double width = kPi * (diameter + thickness) + seam;
    parts.push_back({name, width, length, 2 * (width + length), width * length, 0, 0});
  };
  const auto cone = [&](const char* name, const TClosedFormCone& c) {
    const double grow = thickness / std::sin(2 * d(c.half_angle) * kDeg);
    const double a = d(c.outer) + grow;
    const double b = d(c.inner) + grow;
    const double sweep = d(c.t) * kDeg;
    const auto [width, height] = SectorBox(b, a, sweep, seam);
    parts.push_back({name, width, height, 2 * (a - b) + sweep * (a + b) + 2 * seam,
                     sweep / 2 * (a * a - b * b) + seam * (a - b), 1e-6 * a, 1e-9 * a * a});
  };
  cylinder("Header", d(r.D1), d(r.L1));
  cone("Diff\u00FAzor", r.diffuzor);
  cylinder("Belly", d(r.D3), d(r.L3));
  cone("Konf\u00FAzor", r.konfuzor);
  cylinder("Tailpipe", d(r.D5), d(r.L5));
  return parts;
}

struct TCutListCase {
  const char* name;
  TTexts design;  // decimal comma
  double thickness;
  double seam;
  bool inches;
};

void PrintTo(const TCutListCase& c, std::ostream* os) { *os << c.name; }

class CliCutList : public testing::TestWithParam<TCutListCase> {};

TEST_P(CliCutList, RowsAreThePartsFlatSizesAndAddUp) {
  const TCutListCase& c = GetParam();
  std::vector<std::string> arguments{"--separator", ","};
  for (const auto& [name, text] : c.design) arguments.push_back(name + "=" + text);
  TTemporaryDirectory dir;
  const std::string file = dir.File("parts.csv");
  for (const std::string& option :
       {std::string("--sheet"), std::to_string(c.thickness), std::string("--seam"), std::to_string(c.seam),
        std::string("--cut-list"), file, std::string("--units"), std::string(c.inches ? "in" : "mm")}) {
    arguments.push_back(option);
  }
  for (std::string& a : arguments) {
    for (char& ch : a) {
      if (ch == '.' && a != file) ch = ',';  // the run's decimal comma, taken by the options too
    }
  }
  const TProcessResult run = Cli(arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::vector<std::string>> rows = CsvRows(ReadWholeFile(file));
  const std::vector<TExpected> expected = ExpectedParts(DesignFor(c.design), c.thickness, c.seam);
  ASSERT_EQ(rows.size(), expected.size() + 3);

  const std::string unit = c.inches ? "in" : "mm";
  EXPECT_EQ(rows[0], (std::vector<std::string>{"part", "width (" + unit + ")", "height (" + unit + ")",
                                               "outline (" + unit + ")", "area (" + unit + "2)"}));
  const double per_mm = c.inches ? 1 / 25.4 : 1;
  const double shown = c.inches ? 0.0005 : 0.05;  // half the last digit
  double outline_sum = 0;
  double area_sum = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TExpected& e = expected[i];
    const std::vector<std::string>& row = rows[i + 1];
    SCOPED_TRACE(e.part);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0], e.part);
    EXPECT_NEAR(std::stod(row[1]), e.width * per_mm, shown + e.slack_length * per_mm);
    EXPECT_NEAR(std::stod(row[2]), e.height * per_mm, shown + e.slack_length * per_mm);
    EXPECT_NEAR(std::stod(row[3]), e.outline * per_mm, shown + e.slack_length * per_mm);
    EXPECT_NEAR(std::stod(row[4]), e.area * per_mm * per_mm, shown + e.slack_area * per_mm * per_mm);
    outline_sum += std::stod(row[3]);
    area_sum += std::stod(row[4]);
  }
  // The totals are of the unrounded values: within half a digit for each row.
  const std::vector<std::string>& total = rows[expected.size() + 1];
  ASSERT_EQ(total.size(), 5u);
  EXPECT_EQ(total[0], "total");
  const double rows_slack = shown * static_cast<double>(expected.size() + 1);
  EXPECT_NEAR(std::stod(total[3]), outline_sum, rows_slack);
  EXPECT_NEAR(std::stod(total[4]), area_sum, rows_slack);
  const std::vector<std::string>& thickness_row = rows[expected.size() + 2];
  ASSERT_GE(thickness_row.size(), 2u);
  EXPECT_EQ(thickness_row[0], "sheet thickness");
  EXPECT_NEAR(std::stod(thickness_row[1]), c.thickness * per_mm, shown);
}

INSTANTIATE_TEST_SUITE_P(Designs, CliCutList,
                         testing::Values(TCutListCase{"Default", {}, 0, 0, false},
                                         TCutListCase{"DefaultWorkshop", {}, 1.5, 5, false},
                                         TCutListCase{"DefaultInches", {}, 1, 5, true},
                                         TCutListCase{"SteepKonfuzor", {{"ksz", "30"}}, 1.5, 5, false},
                                         TCutListCase{"NegativeBelly", {{"ford", "12000"}}, 1, 0, false}),
                         [](const testing::TestParamInfo<TCutListCase>& info) { return std::string(info.param.name); });

TEST(CliCutList, ToStandardOutputInsteadOfTheResults) {
  const TProcessResult run = Cli({"--cut-list", "-"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.rfind("part,width (mm),", 0), 0u) << run.out;
  EXPECT_EQ(run.out.find("L :"), std::string::npos) << run.out;
}

TEST(CliCutList, FromAReportAsFromItsCalculate) {
  TTemporaryDirectory dir;
  const std::string report = dir.File("tuned.txt");
  const std::vector<std::string> workshop{"--sheet", "1.5", "--seam", "5", "--max-part", "300x300", "--cut-list", "-"};
  std::vector<std::string> calculate{"ford=7000", "--report", report};
  const TProcessResult saved = Cli(calculate);
  ASSERT_EQ(saved.exit_code, 0) << saved.err;
  std::vector<std::string> direct{"ford=7000"};
  std::vector<std::string> drawn{"--from-report", report};
  for (const std::string& option : workshop) {
    direct.push_back(option);
    drawn.push_back(option);
  }
  const TProcessResult from_calculate = Cli(direct);
  const TProcessResult from_report = Cli(drawn);
  ASSERT_EQ(from_calculate.exit_code, 0) << from_calculate.err;
  ASSERT_EQ(from_report.exit_code, 0) << from_report.err;
  EXPECT_NE(from_report.out.find("Diff\u00FAzor 1/2,"), std::string::npos) << from_report.out;
  EXPECT_EQ(from_report.out, from_calculate.out);
}

TEST(CliCutList, AFileThatCannotBeWrittenIsAFileError) {
  TTemporaryDirectory dir;
  const std::string file = dir.File("missing/parts.csv");
  const TProcessResult run = Cli({"--cut-list", file});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.err.rfind("zelvanor-cli: cannot write " + file + ": ", 0), 0u) << run.err;
  EXPECT_TRUE(dir.Empty());
}

struct TUsageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string problem;
};

void PrintTo(const TUsageCase& c, std::ostream* os) { *os << c.name; }

class CliWorkshopUsage : public testing::TestWithParam<TUsageCase> {};

TEST_P(CliWorkshopUsage, IsRefusedWithItsReason) {
  const TProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.exit_code, 64);
  EXPECT_EQ(run.err, UsageMessage(GetParam().problem));
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliWorkshopUsage,
    testing::Values(
        TUsageCase{"NegativeSheet", {"--sheet", "-1.5", "--pdf", "out.pdf"}, "--sheet cannot be negative: -1.5"},
        TUsageCase{"SheetNotANumber",
                   {"--sheet", "abc", "--cut-list", "out.csv"},
                   "--sheet needs a thickness in mm, such as 1.5, not \"abc\""},
        TUsageCase{"SeamTooWide",
                   {"--seam", "100", "--dxf", "out.dxf"},
                   "--seam of 100 mm is wider than any seam strip needs (at most 50 mm)"},
        TUsageCase{"HalfASize",
                   {"--max-part", "100x", "--pdf", "out.pdf"},
                   "--max-part needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"100x\""},
        TUsageCase{"StockOfNothing",
                   {"--stock", "0x0", "--pdf", "out.pdf"},
                   "--stock needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not \"0x0\""},
        TUsageCase{"UnknownUnits", {"--units", "cm", "--pdf", "out.pdf"}, "--units needs mm or in, not \"cm\""},
        TUsageCase{"EmptyName", {"--name", "", "--pdf", "out.pdf"}, "--name needs a text"},
        TUsageCase{"SheetWithoutADrawing", {"--sheet", "1"}, "--sheet goes with --pdf, --svg, --dxf, --geometry, --mesh, --step or --cut-list"},
        TUsageCase{"CutListWithoutName", {"--cut-list", ""}, "--cut-list needs a file name"},
        TUsageCase{"CutListOverThePdf",
                   {"--pdf", "same.out", "--cut-list", "same.out"},
                   "--pdf and --cut-list name the same file same.out"},
        TUsageCase{"CutListAndDxfOnStandardOutput",
                   {"--dxf", "-", "--cut-list", "-"},
                   "--dxf and --cut-list both need standard output"},
        TUsageCase{"CutListOverTheReportRead",
                   {"--from-report", "saved.txt", "--cut-list", "saved.txt"},
                   "--from-report and --cut-list name the same file saved.txt"},
        TUsageCase{
            "CutListWithBatch", {"--batch", "-", "--cut-list", "out.csv"}, "--batch does not go with --cut-list"},
        TUsageCase{"CutListWithSolve",
                   {"--solve", "ford", "--for", "er=1000", "--cut-list", "out.csv"},
                   "--solve does not go with --cut-list: it prints the Calculate only; run again with the "
                   "printed NAME=TEXT for a report or a drawing"},
        TUsageCase{"ReportWithoutAnOutput",
                   {"--from-report", "saved.txt", "--sheet", "1"},
                   "--sheet goes with --pdf, --svg, --dxf, --geometry, --mesh, --step or --cut-list"}),
    [](const testing::TestParamInfo<TUsageCase>& info) { return std::string(info.param.name); });

}  // namespace
