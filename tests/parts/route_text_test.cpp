// Bends and route files as they are written.

#include <gtest/gtest.h>

#include "parts/route.h"

using namespace zelvanor;

namespace {

struct TBendText {
  const char* name;
  const char* text;
  char32_t separator;
  std::optional<TBend> bend;  // nothing: refused
};

void PrintTo(const TBendText& c, std::ostream* os) { *os << c.name; }

class BendTexts : public testing::TestWithParam<TBendText> {};

TEST_P(BendTexts, ReadOrRefused) {
  TBend bend;
  const std::optional<std::string> problem = ReadBend(GetParam().text, GetParam().separator, bend);
  ASSERT_EQ(!problem, GetParam().bend.has_value()) << problem.value_or("read");
  if (!GetParam().bend) {
    EXPECT_NE(problem->find(GetParam().text), std::string::npos) << *problem;
    return;
  }
  EXPECT_EQ(bend.position, GetParam().bend->position);
  EXPECT_EQ(bend.angle, GetParam().bend->angle);
  EXPECT_EQ(bend.roll, GetParam().bend->roll);
}

const TBendText kBendTexts[] = {
    {"position_and_angle", "120:30", U'.', TBend{120, 30, 0}},
    {"with_a_roll", "450.5:12.25:-90", U'.', TBend{450.5, 12.25, -90}},
    {"comma_separator", "450,5:12,25:90", U',', TBend{450.5, 12.25, 90}},
    {"spaces_around_numbers", " 120 : 30 ", U'.', TBend{120, 30, 0}},
    {"one_number", "120", U'.', std::nullopt},
    {"four_numbers", "1:2:3:4", U'.', std::nullopt},
    {"not_a_number", "120:thirty", U'.', std::nullopt},
    {"empty_roll", "120:30:", U'.', std::nullopt},
    {"zero_angle", "120:0", U'.', std::nullopt},
    {"negative_angle", "120:-5", U'.', std::nullopt},
    {"half_turn", "120:180", U'.', std::nullopt},
    {"wrong_separator", "120,5:30", U'.', std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, BendTexts, testing::ValuesIn(kBendTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RouteFile, ReadsOneBendPerLineAroundCommentsAndBlankLines) {
  TRoute route;
  const std::optional<std::string> problem =
      ReadRoute("# moped\n100:30\n\n200:30   # second half of the header\r\n  450:12:90\n# end", U'.', route);
  ASSERT_FALSE(problem) << *problem;
  ASSERT_EQ(route.size(), 3u);
  EXPECT_EQ(route[1].position, 200);
  EXPECT_EQ(route[2].roll, 90);
}

TEST(RouteFile, NamesTheLineItCannotRead) {
  TRoute route;
  const std::optional<std::string> problem = ReadRoute("100:30\n# fine\n200;30\n", U'.', route);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->rfind("line 3: ", 0), 0u) << *problem;
}

TEST(RouteNames, BendAsGiven) {
  EXPECT_EQ(BendName(2, {300, 40, 0}), "bend 2 (300 mm, 40\u00b0)");
  EXPECT_EQ(BendName(1, {12.5, 7.125, 0}), "bend 1 (12.5 mm, 7.125\u00b0)");
}

}  // namespace
