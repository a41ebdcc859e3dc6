// Reading a saved report back into the design state.

#include <gtest/gtest.h>

#include <limits>

#include "engine/cone_fields.h"
#include "engine/design_values.h"
#include "report/read_report.h"
#include "tests/report/report_test_support.h"
#include "tests/support/design_for.h"
#include "tests/support/report_lines.h"
#include "tests/support/string_output.h"

using namespace zelvanor;

namespace {

// L's place among the values.
constexpr std::size_t kTotalLength = kInputFields.size() + kTotalLengthField;

// All 35 values of the report, for comparing two states.
std::vector<long double> Values(const TDesignState& s) {
  std::vector<long double> v;
  ForEachDesignValue(s, [&](TDesignValueName, long double x) { v.push_back(x); });
  return v;
}

std::string Lines(const std::string& report, const std::string& line_end, const std::string& tail = "") {
  std::string out;
  std::size_t from = 0;
  while (from < report.size()) {
    const std::size_t end = report.find("\r\n", from);
    out += report.substr(from, end - from) + tail + line_end;
    from = end + 2;
  }
  return out;
}

std::string Utf8(const std::string& cp1250) {
  std::string out;
  for (const char ch : cp1250) {
    switch (static_cast<unsigned char>(ch)) {
      case 0xE1:
        out += "\xC3\xA1";
        break;
      case 0xE9:
        out += "\xC3\xA9";
        break;
      case 0xC9:
        out += "\xC3\x89";
        break;
      case 0xF6:
        out += "\xC3\xB6";
        break;
      case 0xF5:
        out += "\xC5\x91";
        break;
      case 0xFA:
        out += "\xC3\xBA";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// The report of the window's default design, as the window saves it.
TEST(ReadReport, ReadsTheDefaultDesignsReport) {
  const TDesignState read = ReadReport(ReadFixture("worked_report.txt"));
  std::vector<long double> expected = Values(DesignFor({}));
  std::vector<long double> values = Values(read);
  EXPECT_NEAR(static_cast<double>(values[kTotalLength]), static_cast<double>(expected[kTotalLength]), 1e-9);
  values[kTotalLength] = expected[kTotalLength] = 0;
  EXPECT_EQ(values, expected);
  EXPECT_FALSE(read.ParseFailed);
  EXPECT_FALSE(read.OutOfRange);
}

struct TFormCase {
  const char* name;
  std::string (*reshape)(const std::string& report);
};

void PrintTo(const TFormCase& c, std::ostream* os) { *os << c.name; }

class ReadReportForms : public testing::TestWithParam<TFormCase> {};

TEST_P(ReadReportForms, ReadsTheSameValues) {
  const std::string report = ReadFixture("worked_report.txt");
  EXPECT_EQ(Values(ReadReport(GetParam().reshape(report))), Values(ReadReport(report)));
}

const TFormCase kForms[] = {
    {"LineFeedsOnly", [](const std::string& r) { return Lines(r, "\n"); }},
    {"TrailingSpaces", [](const std::string& r) { return Lines(r, "\r\n", "   "); }},
    {"TrailingSpacesAndLineFeeds", [](const std::string& r) { return Lines(r, "\n", " "); }},
    {"Utf8", [](const std::string& r) { return Utf8(r); }},
    {"Utf8WithByteOrderMark", [](const std::string& r) { return "\xEF\xBB\xBF" + Utf8(r); }},
    {"NoLastLineEnd", [](const std::string& r) { return r.substr(0, r.size() - 2); }},
    {"BlankLinesAfter", [](const std::string& r) { return r + " \r\n\r\n  \n"; }},
};

INSTANTIATE_TEST_SUITE_P(Forms, ReadReportForms, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<TFormCase>& info) { return std::string(info.param.name); });

struct TMismatchCase {
  const char* name;
  std::string (*damage)(const std::string& report);
  int line;
};

void PrintTo(const TMismatchCase& c, std::ostream* os) { *os << c.name; }

class ReadReportMismatch : public testing::TestWithParam<TMismatchCase> {};

TEST_P(ReadReportMismatch, NamesTheFirstLineThatDoesNotFit) {
  const std::string damaged = GetParam().damage(ReadFixture("worked_report.txt"));
  try {
    ReadReport(damaged);
    FAIL() << "read without complaint";
  } catch (const EReportFormat& mismatch) {
    EXPECT_EQ(mismatch.Line(), GetParam().line);
    EXPECT_EQ(mismatch.Message().rfind("line " + std::to_string(GetParam().line) + " ", 0), 0u) << mismatch.Message();
  }
}

const TMismatchCase kMismatches[] = {
    {"Empty", [](const std::string&) { return std::string(); }, 1},
    {"AnImage", [](const std::string&) { return std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16); }, 1},
    {"EndsEarly", [](const std::string& r) { return r.substr(0, r.find("      L  =")); }, 29},
    {"LabelChanged", [](const std::string& r) { return ReplaceLine(r, 8, "      Crank angle =            142.0 fok"); },
     8},
    {"UnitMissing", [](const std::string& r) { return ReplaceLine(r, 9, "      Gázsebesség =            540.0"); }, 9},
    {"NotANumber", [](const std::string& r) { return ReplaceLine(r, 36, "      a         614,3         307.7"); }, 36},
    {"InfinityIsNoNumber", [](const std::string& r) { return ReplaceLine(r, 22, "      D3 =     inf mm"); }, 22},
    {"SecondValueMissing", [](const std::string& r) { return ReplaceLine(r, 37, "      b         245.7"); }, 37},
    {"TextOnABlankLine", [](const std::string& r) { return ReplaceLine(r, 17, "note"); }, 17},
    {"TitleChanged", [](const std::string& r) { return ReplaceLine(r, 20, "      RESULTS :"); }, 20},
    {"AfterTheLastLine", [](const std::string& r) { return r + "      h          1.0           2.0\r\n"; }, 43},
    {"TabBeforeValue", [](const std::string& r) { return ReplaceLine(r, 30, "      Lr =\t1065.0 mm"); }, 30},
};

INSTANTIATE_TEST_SUITE_P(Damage, ReadReportMismatch, testing::ValuesIn(kMismatches),
                         [](const testing::TestParamInfo<TMismatchCase>& info) {
                           return std::string(info.param.name);
                         });

struct TMessageCase {
  const char* name;
  int line;
  const char* text;
  const char* message;
};

void PrintTo(const TMessageCase& c, std::ostream* os) { *os << c.name; }

class ReadReportMessage : public testing::TestWithParam<TMessageCase> {};

// The message shows the line as the report writes it, each value as
// <number>, and what was found, in UTF-8.
TEST_P(ReadReportMessage, ShowsTheExpectedLineAndTheFoundOne) {
  const std::string damaged = ReplaceLine(ReadFixture("worked_report.txt"), GetParam().line, GetParam().text);
  try {
    ReadReport(damaged);
    FAIL() << "read without complaint";
  } catch (const EReportFormat& mismatch) {
    EXPECT_EQ(mismatch.Message(), GetParam().message);
  }
}

const TMessageCase kMessages[] = {
    {"PaddedInput", 7, "x",
     "line 7 does not fit a report: expected \"      Fordulatszám =         <number> 1/min\", found \"x\""},
    {"Ratio", 11, "      D3 = D1 *",
     "line 11 does not fit a report: expected \"      D3 = D1 * <number>\", found "
     "\"      D3 = D1 *\""},
    {"Title", 20, "      EREDMENYEK :",
     "line 20 does not fit a report: expected \"      EREDMÉNYEK :\", found \"      EREDMENYEK :\""},
    {"Blank", 17, "x", "line 17 does not fit a report: expected \"a line holding only spaces\", found \"x\""},
    {"ConeLine", 42, "      g 1.0",
     "line 42 does not fit a report: expected \"      g    <number>    <number>\", found \"      g 1.0\""},
    {"CodePageLettersFound", 15, "      Diff\xFAzor f\xE9lk\xFApsz\xF6g",
     "line 15 does not fit a report: expected \"      Diffúzor félkúpszög =  <number> fok\", found "
     "\"      Diffúzor félkúpszög\""},
};

INSTANTIATE_TEST_SUITE_P(Damage, ReadReportMessage, testing::ValuesIn(kMessages),
                         [](const testing::TestParamInfo<TMessageCase>& info) { return std::string(info.param.name); });

struct TRoundTripCase {
  const char* name;
  TTexts texts;
};

void PrintTo(const TRoundTripCase& c, std::ostream* os) { *os << c.name; }

class ReportRoundTrip : public testing::TestWithParam<TRoundTripCase> {};

// What the Save command writes reads back to the state it was written from.
TEST_P(ReportRoundTrip, GivesBackTheSavedState) {
  const TDesignState state = DesignFor(GetParam().texts);
  const std::vector<long double> read = Values(ReadReport(ReportText(state)));
  const std::vector<long double> saved = Values(state);
  ASSERT_EQ(read.size(), saved.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    // L is a sum of tenths, not itself rounded: it comes back to its printed tenth.
    if (i == kTotalLength) {
      EXPECT_NEAR(static_cast<double>(read[i]), static_cast<double>(saved[i]), 1e-9);
    } else {
      EXPECT_EQ(read[i], saved[i]) << "value " << i;
    }
  }
}

const TRoundTripCase kRoundTrips[] = {
    {"Default", {}},
    {"Konfuzor60", {{"ksz", "60"}}},
    {"Konfuzor30", {{"ksz", "30"}}},
    {"Diffuser01", {{"dsz", "0,1"}}},
    {"NegativeBelly", {{"ford", "30000"}}},
    {"OutOfRangeZeroes", {{"ksz", "90"}}},
    {"WideValues", {{"ford", "1234567,8"}}},
};

INSTANTIATE_TEST_SUITE_P(Designs, ReportRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<TRoundTripCase>& info) {
                           return std::string(info.param.name);
                         });

// A huge typed input is saved in exponent form, two digits of it.
TEST(ReportRoundTrip, ReadsTheExponentForm) {
  const TDesignState state = DesignFor({{"ford", "2E40"}, {"seb", "-3,1E38"}});
  const TDesignState read = ReadReport(ReportText(state));
  EXPECT_NEAR(static_cast<double>(read.inputs.ford / state.inputs.ford), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(read.inputs.seb / state.inputs.seb), 1, 1e-15);
}

TEST(ConeTableLine, OfEachValue) {
  const std::string report = ReadFixture("worked_report.txt");
  for (const TConeField& field : kConeFields) {
    const char letter = field.letter;
    const int line = ConeTableLine(letter);
    // That line of the report begins with the value's letter.
    std::size_t from = 0;
    for (int n = 1; n < line; ++n) from = report.find("\r\n", from) + 2;
    EXPECT_EQ(report.substr(from, 11), std::string("      ") + letter + "    ") << letter;
  }
}

}  // namespace
