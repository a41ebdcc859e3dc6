// The builder's options and the route's rows are taken within the command
// line's limits, and what a design file holds shows again as the same texts.

#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "workshop/design_conversion.h"
#include "workshop/option_fields.h"
#include "workshop/route_rows.h"

using namespace zelvanor;

namespace {

// Table-driven checks of how typed texts become options and bends. Each option case swaps one text
// into a default design and looks at which options CheckOptions refuses, while each route case
// gives CheckRoute a single row. The remaining tests read the converted values, split a route file
// into rows, and take a design to its file form and back, all with the decimal separator passed in
// explicitly.
struct TOptionCase {
  const char* name;
  TOptionIndex option;
  const char* text;
  // Used both to write the default design and to check it, so the untouched number texts always
  // match the separator they are read with.
  char32_t separator;
  bool taken;
};

class OptionCheckTest : public testing::TestWithParam<TOptionCase> {};

TEST_P(OptionCheckTest, TakesWhatTheCommandLineTakes) {
  TWorkshopDesign design = DefaultWorkshopDesign(GetParam().separator);
  // The defaults must pass first; otherwise a refusal below could come from something other than
  // the one text replaced.
  ASSERT_TRUE(CheckOptions(design.options, GetParam().separator).Ok());
  design.options[GetParam().option] = QString::fromUtf8(GetParam().text);
  const TOptionsCheck check = CheckOptions(design.options, GetParam().separator);
  EXPECT_EQ(!check.refused[GetParam().option], GetParam().taken);
  // A bad text must mark its own field only, so no other option may be refused along with it.
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (i != GetParam().option) {
      EXPECT_FALSE(check.refused[i]) << i;
    }
  }
}

// The cases keep only the c_str() pointer, so these strings have to outlive the tests. Temporaries
// built inside the list would leave it dangling.
const std::string kLongestName(80, 'n');
const std::string kTooLongName(81, 'n');

// Limits come in pairs around the edge: a thickness of 20 is taken and 20.01 refused. Rolling
// lines take 0 yet refuse 0.5, so the range is not continuous. An empty text is fine for the
// largest part but refused for thickness and gap. The first field becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Limits, OptionCheckTest,
    testing::Values(TOptionCase{"sheet_20", kThicknessOption, "20", U'.', true},
                    TOptionCase{"sheet_over_20", kThicknessOption, "20.01", U'.', false},
                    TOptionCase{"sheet_negative", kThicknessOption, "-1", U'.', false},
                    TOptionCase{"sheet_with_comma", kThicknessOption, "1,5", U',', true},
                    TOptionCase{"sheet_with_exponent", kThicknessOption, "1e0", U'.', false},
                    TOptionCase{"sheet_empty", kThicknessOption, "", U'.', false},
                    TOptionCase{"seam_50", kSeamOption, "50", U'.', true},
                    TOptionCase{"seam_over_50", kSeamOption, "50.5", U'.', false},
                    TOptionCase{"rolling_none", kRollingLinesOption, "0", U'.', true},
                    TOptionCase{"rolling_below_1", kRollingLinesOption, "0.5", U'.', false},
                    TOptionCase{"rolling_180", kRollingLinesOption, "180", U'.', true},
                    TOptionCase{"rolling_over_180", kRollingLinesOption, "181", U'.', false},
                    TOptionCase{"max_part_none", kMaxPartOption, "", U'.', true},
                    TOptionCase{"max_part_x", kMaxPartOption, "1250x2500", U'.', true},
                    TOptionCase{"max_part_times_sign", kMaxPartOption, "1250×2500", U'.', true},
                    TOptionCase{"max_part_half", kMaxPartOption, "100x", U'.', false},
                    TOptionCase{"stock_zero", kStockOption, "0x2000", U'.', false},
                    TOptionCase{"stock_comma", kStockOption, "1000,5x2000", U',', true},
                    TOptionCase{"gap_none", kGapOption, "0", U'.', true},
                    TOptionCase{"gap_100", kGapOption, "100", U'.', true},
                    TOptionCase{"gap_over_100", kGapOption, "100.5", U'.', false},
                    TOptionCase{"gap_negative", kGapOption, "-1", U'.', false},
                    TOptionCase{"gap_empty", kGapOption, "", U'.', false},
                    TOptionCase{"nest_seconds_zero", kNestSecondsOption, "0", U'.', false},
                    TOptionCase{"nest_seconds_tenth", kNestSecondsOption, "0,1", U',', true},
                    TOptionCase{"nest_seconds_3600", kNestSecondsOption, "3600", U'.', true},
                    TOptionCase{"nest_seconds_over_3600", kNestSecondsOption, "3600.5", U'.', false},
                    TOptionCase{"seam_side_top", kSeamSideOption, "top", U'.', true},
                    TOptionCase{"seam_side_unknown", kSeamSideOption, "left", U'.', false},
                    TOptionCase{"units_in", kUnitsOption, "in", U'.', true},
                    TOptionCase{"units_cm", kUnitsOption, "cm", U'.', false},
                    TOptionCase{"paper_tabloid", kPaperOption, "Tabloid", U'.', true},
                    TOptionCase{"paper_b5", kPaperOption, "B5", U'.', false},
                    TOptionCase{"name_80", kNameOption, kLongestName.c_str(), U'.', true},
                    TOptionCase{"name_81", kNameOption, kTooLongName.c_str(), U'.', false},
                    TOptionCase{"name_with_tab", kNameOption, "pipe\t1", U'.', false}),
    [](const testing::TestParamInfo<TOptionCase>& info) { return std::string(info.param.name); });

TEST(OptionCheckTest, FillsTheWorkshopOptions) {
  TWorkshopDesign design = DefaultWorkshopDesign(U',');
  design.options[kThicknessOption] = "1,5";
  design.options[kSeamOption] = "6";
  design.options[kMaxPartOption] = "1250x2500";
  design.options[kUnitsOption] = "in";
  design.options[kPaperOption] = "A3";
  design.options[kGapOption] = "2,5";
  design.options[kNestSecondsOption] = "0,5";
  const TOptionsCheck check = CheckOptions(design.options, U',');
  ASSERT_TRUE(check.Ok());
  EXPECT_EQ(check.options.thickness, 1.5);
  EXPECT_EQ(check.options.seam, 6);
  // Not set above, so the 15 comes from the defaults.
  EXPECT_EQ(check.options.rolling_lines, 15);
  ASSERT_TRUE(check.options.max_part.has_value());
  // The second number of "1250x2500" is the height.
  EXPECT_EQ(check.options.max_part->height, 2500);
  // An option left out is an empty optional, not a sheet of size zero.
  EXPECT_FALSE(check.options.stock.has_value());
  EXPECT_EQ(check.options.units, TUnits::Inches);
  EXPECT_EQ(check.paper, TPaper::A3);
  EXPECT_EQ(check.options.gap, 2.5);
  // The time and the paper sit on the check itself, beside the options rather than within them.
  EXPECT_EQ(check.nest_seconds, 0.5);
  // No name given: the pieces carry the default one.
  EXPECT_EQ(check.options.name, kDefaultDesignName);
}

struct TRouteCase {
  const char* name;
  // Position, angle and roll, in that order; an empty roll is allowed.
  TRouteRowTexts row;
  bool taken;
};

class RouteRowTest : public testing::TestWithParam<TRouteCase> {};

TEST_P(RouteRowTest, IsReadAsOneBend) {
  const TRouteCheck check = CheckRoute({GetParam().row}, U',');
  EXPECT_EQ(check.problems.empty(), GetParam().taken);
  // A refused row must add no bend at all, not even a partly read one.
  EXPECT_EQ(check.route.size(), GetParam().taken ? 1U : 0U);
}

// Angles of 0 and 180 are both refused, so the range leaves out its ends. The rows are read with a
// comma, which is why "612,5" passes and "300.5" does not.
INSTANTIATE_TEST_SUITE_P(Rows, RouteRowTest,
                         testing::Values(TRouteCase{"without_roll", {"300", "30", ""}, true},
                                         TRouteCase{"with_roll", {"612,5", "13,3", "-90"}, true},
                                         TRouteCase{"angle_180", {"300", "180", ""}, false},
                                         TRouteCase{"angle_0", {"300", "0", ""}, false},
                                         TRouteCase{"no_position", {"", "30", ""}, false},
                                         TRouteCase{"point_with_comma_separator", {"300.5", "30", ""}, false},
                                         TRouteCase{"colon_inside", {"300:1", "30", ""}, false}),
                         [](const testing::TestParamInfo<TRouteCase>& info) { return std::string(info.param.name); });

TEST(RouteRowTest, ARouteFileBecomesRowsAndABadLineIsNamed) {
  std::vector<TRouteRowTexts> rows;
  // Four lines give two rows: the comment line and the blank one are skipped, and the remark after
  // the second bend is cut off. No value returned means success.
  EXPECT_EQ(RouteRowsOfFile("# frame\n300:30\n\n612.5:13.3:90  # roll\n", U'.', rows), std::nullopt);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1], (TRouteRowTexts{"612.5", "13.3", "90"}));
  // A missing roll stays empty rather than turning into "0".
  EXPECT_EQ(rows[0].roll, "");
  const std::optional<std::string> problem = RouteRowsOfFile("300:30\nbend\n", U'.', rows);
  ASSERT_TRUE(problem.has_value());
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(problem->rfind("line 2: ", 0), 0U) << *problem;
  // The failed read leaves the earlier two rows in place: replacing them with the good first line
  // would give 1, and appending it would give 3.
  EXPECT_EQ(rows.size(), 2U);
}

TEST(DesignConversionTest, ADesignFileShowsAsTheTextsItWasMadeFrom) {
  TWorkshopDesign design = DefaultWorkshopDesign(U',');
  design.inputs[0] = "6500";
  design.options[kThicknessOption] = "1,25";
  design.options[kStockOption] = "1000x2000,5";
  design.options[kSeamSideOption] = "outside";
  design.options[kNameOption] = "Tuned";
  design.options[kGapOption] = "2,5";
  design.options[kNestSecondsOption] = "45";
  design.route = {{"300", "30", ""}, {"612,5", "13,3", "90"}};
  const std::optional<TDesignFile> file = DesignFileOf(design, U',');
  ASSERT_TRUE(file.has_value());
  // Whole designs are compared as texts, so the comma in "2000,5" and the first bend's empty roll
  // must come back exactly as typed.
  EXPECT_EQ(WorkshopDesignOf(*file, U','), design);
  // A refused option keeps a design from being written.
  design.options[kSeamOption] = "51";
  // The seam's limit is 50, so 51 alone turns a design that was just converted into no file at
  // all.
  EXPECT_FALSE(DesignFileOf(design, U',').has_value());
}

}  // namespace
