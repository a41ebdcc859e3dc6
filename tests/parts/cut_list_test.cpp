// The cut list as CSV, and dimensions in either unit.

#include <gtest/gtest.h>

#include <string>

#include "parts/chamber_parts.h"
#include "parts/cut_list.h"
#include "parts/dimension_text.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

// Sizes chosen so that inches come out round: 25.4 mm is 1 in, 645.16 mm² is 1 in².
const TCutList kList{{{"A", 100, 50, 300, 5000}, {"B, odd", 25.4, 254, 558.8, 6451.6}}, 1.5, 11451.6};

TEST(CutListCsv, OneLinePerPartThenTheTotalsAndTheSheet) {
  const struct {
    TUnits units;
    const char* csv;
  } cases[] = {
      {TUnits::Millimetres,
       "part,width (mm),height (mm),outline (mm),area (mm2)\n"
       "A,100.0,50.0,300.0,5000.0\n"
       "\"B, odd\",25.4,254.0,558.8,6451.6\n"
       "total,,,858.8,11451.6\n"
       "sheet thickness,1.5,,,\n"},
      {TUnits::Inches,
       "part,width (in),height (in),outline (in),area (in2)\n"
       "A,3.937,1.969,11.811,7.750\n"
       "\"B, odd\",1.000,10.000,22.000,10.000\n"
       "total,,,33.811,17.750\n"
       "sheet thickness,0.059,,,\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutListCsv(kList, c.units), c.csv);
}

TEST(MakeCutList, TotalsTheAreasOfEveryPart) {
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.thickness = 1.5;
  options.seam = 5;
  options.max_part = TFlatSize{300, 300};
  const std::vector<TFlatPart> parts = ChamberParts(state, options);
  const TCutList list = MakeCutList(parts, options);
  ASSERT_EQ(list.rows.size(), parts.size());
  double sum = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(list.rows[i].part, PartName(parts[i]));
    EXPECT_GT(list.rows[i].area, 0);
    sum += list.rows[i].area;
  }
  EXPECT_NEAR(list.total_area, sum, 1e-9 * sum);
  EXPECT_EQ(list.thickness, 1.5);
}

TEST(LengthText, PrintsTheFigureInTheUnitsAsked) {
  const struct {
    double mm;
    TUnits units;
    const char* text;
  } cases[] = {
      {123.44, TUnits::Millimetres, "123.4 mm"}, {0, TUnits::Millimetres, "0.0 mm"}, {25.4, TUnits::Inches, "1.000 in"},
      {1000, TUnits::Inches, "39.370 in"},       {0, TUnits::Inches, "0.000 in"},
  };
  for (const auto& c : cases) EXPECT_EQ(LengthText(c.mm, c.units), c.text) << c.mm;
}

// The figures round half away from zero, as the report does, and keep the
// sign of a zero; a size in a message stays in millimetres.
TEST(DimensionFigures, RoundAsTheReportDoes) {
  const struct {
    double value;
    TUnits units;
    const char* length;
    const char* area;
  } cases[] = {
      {0.25, TUnits::Millimetres, "0.3", "0.3"},
      {-0.04, TUnits::Millimetres, "-0.0", "-0.0"},
      {0.0254, TUnits::Inches, "0.001", "0.000"},
      {645.16, TUnits::Inches, "25.400", "1.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LengthFigure(c.value, c.units), c.length) << c.value;
    EXPECT_EQ(AreaFigure(c.value, c.units), c.area) << c.value;
  }
  EXPECT_EQ(SizeText(1000, 0.05), "1000.0 x 0.1 mm");
}

}  // namespace
