#include "cli/csv_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zelvanor;

namespace {

struct TSplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> values;  // empty when the line cannot be read
  std::string problem;
};

class CsvLineSplit : public testing::TestWithParam<TSplitCase> {};

TEST_P(CsvLineSplit, Splits) {
  const TSplitCase& c = GetParam();
  std::vector<std::string> values;
  const std::optional<std::string> problem = SplitCsvLine(c.line, values);
  if (c.problem.empty()) {
    EXPECT_FALSE(problem) << *problem;
    EXPECT_EQ(values, c.values);
  } else {
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, c.problem);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineSplit,
    testing::Values(TSplitCase{"One", "6000", {"6000"}, ""}, TSplitCase{"Empty", "", {""}, ""},
                    TSplitCase{"Plain", "a,b,c", {"a", "b", "c"}, ""},
                    TSplitCase{"EmptyValues", ",a,,", {"", "a", "", ""}, ""},
                    TSplitCase{"SpacesKept", " 2 , 3", {" 2 ", " 3"}, ""},
                    TSplitCase{"QuotedComma", R"("2,5",7)", {"2,5", "7"}, ""},
                    TSplitCase{"DoubledQuote", R"("a""b","""")", {"a\"b", "\""}, ""},
                    TSplitCase{"QuotedEmpty", R"("",x)", {"", "x"}, ""},
                    TSplitCase{"Utf8", "\"é,ő\",ű", {"é,ő", "ű"}, ""},
                    TSplitCase{"Unclosed", R"(1,"2,5)", {}, "the quoted value at byte 3 does not end on its line"},
                    TSplitCase{"AfterClosingQuote", R"("2"5,1)", {},
                               "a quoted value is followed by more than a comma at byte 4"},
                    TSplitCase{"QuoteInside", R"(1,2"5)", {}, "a quote inside an unquoted value at byte 4"}),
    [](const testing::TestParamInfo<TSplitCase>& info) { return std::string(info.param.name); });

TEST(CsvLineAppend, QuotesOnlyWhatNeedsIt) {
  struct TCase {
    std::string text;
    std::string written;
  };
  for (const TCase& c : std::vector<TCase>{{"1065", "1065"},
                                           {"", ""},
                                           {"2,5", "\"2,5\""},
                                           {"a\"b", "\"a\"\"b\""},
                                           {"two\nlines", "\"two\nlines\""},
                                           {"Túl nagy, vagy", "\"Túl nagy, vagy\""}}) {
    std::string out = "x,";
    AppendCsvValue(out, c.text);
    EXPECT_EQ(out, "x," + c.written);
  }
}

// What is written reads back as it was.
TEST(CsvLineAppend, ReadsBack) {
  const std::vector<std::string> values = {"2,5", "\"", "", "a\"\"b", ",", "plain"};
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) line += ',';
    AppendCsvValue(line, values[i]);
  }
  std::vector<std::string> read;
  EXPECT_FALSE(SplitCsvLine(line, read));
  EXPECT_EQ(read, values);
}

}  // namespace
