// A report's results against what its inputs give.

#include <gtest/gtest.h>

#include <random>

#include "engine/messages.h"
#include "report/check_report.h"
#include "report/check_report_values.h"
#include "report/read_report.h"
#include "tests/report/report_test_support.h"
#include "tests/support/design_for.h"
#include "tests/support/report_lines.h"
#include "tests/support/string_output.h"

using namespace zelvanor;

namespace {

std::string DefaultReport() { return ReadFixture("worked_report.txt"); }

// The report the window saves after a Calculate of these texts, as read back.
TDesignState SavedAndRead(const TTexts& texts) { return ReadReport(ReportText(DesignFor(texts))); }

std::string Verdict(const TReportCheck& check) {
  std::string text;
  if (check.inputs_out_of_range) text += "[inputs out of range]";
  if (check.fault) text += "[fault: " + *check.fault + "]";
  if (check.no_results) text += "[no results]";
  if (check.disagreement) text += "[" + *check.disagreement + "]";
  return text;
}

struct TGenuineCase {
  const char* name;
  TTexts texts;
};

void PrintTo(const TGenuineCase& c, std::ostream* os) { *os << c.name; }

class GenuineReport : public testing::TestWithParam<TGenuineCase> {};

// The report prints the inputs rounded, so the window may have computed from
// inputs a little away from those it shows; its results still agree.
TEST_P(GenuineReport, Agrees) {
  const TReportCheck check = CheckReportValues(SavedAndRead(GetParam().texts));
  EXPECT_TRUE(check.Agrees()) << Verdict(check);
}

const TGenuineCase kGenuine[] = {
    {"Default", {}},
    {"NegativeBelly", {{"ford", "12000"}}},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}},
    {"Diffuser01", {{"dsz", "0,1"}}},
    {"ThinnestDiffuserShownAsATenth", {{"dsz", "0,149"}}},
    {"DiffuserAngleAtAHalfTenth", {{"dsz", "3,75"}}},
    {"RatiosBetweenHundredths", {{"d3", "2,555"}, {"d5", "0,625"}, {"l1", "9,996"}, {"l5", "10,004"}}},
    {"PhysicalInputsBetweenTenths", {{"ford", "6000,04"}, {"szog", "142,46"}, {"seb", "540,05"}, {"d1", "30,049"}}},
    // A slender konfuzor whose g is least near 0.92 degrees, 0.4 mm below its
    // value at either end of the angles shown as 0.9; the diameters sit at
    // the ends of what their shown values allow.
    {"SlenderKonfuzorAtTheTurnOfG", {{"d1", "99,95001"}, {"d3", "19,99501"}, {"d5", "19,89499"}, {"ksz", "0,91"}}},
    // The far corners turn where the sector passes a quarter and a half turn.
    {"CornersAtAQuarterAndHalfTurn", {{"d1", "100"}, {"d3", "20"}, {"dsz", "14,48"}, {"ksz", "30,02"}}},
    {"TailpipeAtItsLimit", {{"d3", "2,5"}, {"d5", "2,4"}}},
};

INSTANTIATE_TEST_SUITE_P(Designs, GenuineReport, testing::ValuesIn(kGenuine),
                         [](const testing::TestParamInfo<TGenuineCase>& info) { return std::string(info.param.name); });

// Designs typed with more digits than the report keeps, across the ranges.
TEST(GenuineReport, ManyDesignsWithMoreDigitsThanShownAgree) {
  std::mt19937 random(20240611);
  const auto text = [&](double low, double high) {
    const double value = std::uniform_real_distribution<double>(low, high)(random);
    std::string digits = std::to_string(value).substr(0, 8);
    for (char& c : digits) c = c == '.' ? ',' : c;
    return digits;
  };
  for (int n = 0; n < 60; ++n) {
    const std::string d3 = text(1.2, 20);
    const double d3_value = std::stod(std::string(d3).replace(d3.find(','), 1, "."));
    const TTexts texts{{"ford", text(100, 30000)},
                       {"szog", text(10, 300)},
                       {"seb", text(100, 900)},
                       {"d1", text(1, 100)},
                       {"d3", d3},
                       {"d5", text(0.1, d3_value - 0.11)},
                       {"l1", text(1, 100)},
                       {"l5", text(1, 100)},
                       {"dsz", text(0.1, 85)},
                       {"ksz", text(0.1, 85)}};
    std::vector<std::string> messages;
    DesignFor(texts, &messages);
    ASSERT_TRUE(messages.empty()) << messages[0];
    const TReportCheck check = CheckReportValues(SavedAndRead(texts));
    EXPECT_TRUE(check.Agrees()) << Verdict(check) << " for d3 " << d3 << ", dsz " << texts[8].second << ", ksz "
                                << texts[9].second;
  }
}

struct TEditCase {
  const char* name;
  int line;
  const char* text;
  const char* verdict;
};

void PrintTo(const TEditCase& c, std::ostream* os) { *os << c.name; }

class EditedReport : public testing::TestWithParam<TEditCase> {};

// The window's default design (D1 30 mm, D3 75 mm, Lr 1065 mm, L2 367.9 mm,
// L3 282.3 mm, diffuser t 22.0, konfuzor g 252.7) with one line changed.
TEST_P(EditedReport, NamesTheFirstValueItsInputsDoNotGive) {
  const TDesignState state = ReadReport(ReplaceLine(DefaultReport(), GetParam().line, GetParam().text));
  EXPECT_EQ(Verdict(CheckReportValues(state)), GetParam().verdict);
}

const TEditCase kEdits[] = {
    {"HeaderWidened", 10, "      D1 =                      45.0 mm",
     "[D3 is 75.0 in the report, its inputs give 112.5]"},
    // 8 degrees: L4 = 28.2 / tan 8° = 200.7, L3 = 1065 - 100.3 - 367.9 - 300.
    {"KonfuzorSteeper", 16, "      Konfúzor félkúpszög =      8.0 fok",
     "[L3 is 282.3 in the report, its inputs give 296.8]"},
    {"BellyWidened", 22, "      D3 =    80.0 mm", "[D3 is 80.0 in the report, its inputs give 75.0]"},
    // Inputs shown as 30.0 and 2.50 give D3 up to 30.05 * 2.505 = 75.28.
    {"BellyBeyondTheRoundedInputs", 22, "      D3 =    75.4 mm", "[D3 is 75.4 in the report, its inputs give 75.0]"},
    {"BellyNegative", 22, "      D3 =   -75.0 mm", "[D3 is -75.0 in the report, its inputs give 75.0]"},
    {"BellyHuge", 22, "      D3 = 1.0E+0300 mm", "[D3 is 1.0E+0300 in the report, its inputs give 75.0]"},
    {"DiffuserBeyondTheRange", 25, "      L2 = 1.0E+4000 mm", "[L2 is 1.0E+4000 in the report, its inputs give 367.9]"},
    {"DiffuserFarTooLong", 25, "      L2 = 1e32 mm",
     "[L2 is 100000000000000000000000000000000.0 in the report, its inputs give 367.9]"},
    {"TotalEdited", 29, "      L  =  1366.9 mm", "[L is 1366.9 in the report, its sections L1 to L5 give 1365.9]"},
    // The window adds the shown sections: L has no room of its own.
    {"TotalUpByATenth", 29, "      L  =  1366.0 mm", "[L is 1366.0 in the report, its sections L1 to L5 give 1365.9]"},
    {"TotalDownByATenth", 29, "      L  =  1365.8 mm",
     "[L is 1365.8 in the report, its sections L1 to L5 give 1365.9]"},
    // The report shows tenths: a value between two is none the window wrote.
    {"BellyBetweenTenths", 22, "      D3 =   75.05 mm", "[D3 is 75.05 in the report, its inputs give 75.0]"},
    // 30.05 * 2.505 = 75.275 is the most the rounded inputs give: shown as
    // 75.3, and 75.4 above (BellyBeyondTheRoundedInputs) is refused.
    {"BellyAtTheMostTheRoundedInputsShow", 22, "      D3 =    75.3 mm", ""},
    // 29.95 * 2.495 = 74.725, shown as 74.7.
    {"BellyAtTheLeastTheRoundedInputsShow", 22, "      D3 =    74.7 mm", ""},
    {"BellyATenthBelowIt", 22, "      D3 =    74.6 mm", "[D3 is 74.6 in the report, its inputs give 75.0]"},
    {"ResonanceLengthEdited", 30, "      Lr =  1000.0 mm", "[Lr is 1000.0 in the report, its inputs give 1065.0]"},
    {"DiffuserSectorAngle", 35, "      t          90.0          43.9",
     "[diffuser t is 90.0 in the report, its inputs give 22.0]"},
    {"KonfuzorG", 42, "      g         386.4         240.0",
     "[konfuzor g is 240.0 in the report, its inputs give 252.7]"},
    {"KonfuzorFlat", 16, "      Konfúzor félkúpszög =      0.0 fok",
     "[inputs out of range][fault: Floating point division by zero]"},
    {"KonfuzorBeyondItsRange", 16, "      Konfúzor félkúpszög =     90.0 fok", "[inputs out of range]"},
};

INSTANTIATE_TEST_SUITE_P(Lines, EditedReport, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<TEditCase>& info) { return std::string(info.param.name); });

// The report with its results zeroed, as the window saves it after a
// Calculate that could not read one of its texts.
std::string WithoutResults(const std::string& report) {
  TDesignState state = ReadReport(report);
  state.results = {};
  return ReportText(state);
}

// Every result zero beside valid inputs: the Calculate before the Save could
// not read one of its texts.
TEST(EditedReport, AllResultsZeroIsAReportWithoutResults) {
  EXPECT_EQ(Verdict(CheckReportValues(ReadReport(WithoutResults(DefaultReport())))), "[no results]");
}

// The one check before drawing from a report: its values, then its patterns.
struct TVerdictCase {
  const char* name;
  TTexts texts;  // of the design saved
  std::string (*edit)(const std::string& report);
  TReportRefusal refusal;
  std::vector<std::string> shown;
  std::string problem;
};

void PrintTo(const TVerdictCase& c, std::ostream* os) { *os << c.name; }

class ReportVerdict : public testing::TestWithParam<TVerdictCase> {};

TEST_P(ReportVerdict, SaysWhatToTellAndHowItEnds) {
  const TVerdictCase& c = GetParam();
  const TReportVerdict verdict = CheckReport(ReadReport(c.edit(ReportText(DesignFor(c.texts)))), "r.txt");
  EXPECT_EQ(verdict.refusal, c.refusal);
  EXPECT_EQ(verdict.shown, c.shown);
  EXPECT_EQ(verdict.problem, c.problem);
}

const TVerdictCase kVerdicts[] = {
    {"Unedited", {}, [](const std::string& r) { return r; }, TReportRefusal::None, {}, ""},
    {"ResultEdited",
     {},
     [](const std::string& r) { return ReplaceLine(r, 22, "      D3 =    80.0 mm"); },
     TReportRefusal::BadFile,
     {},
     "r.txt: D3 is 80.0 in the report, its inputs give 75.0; nothing is drawn"},
    {"KonfuzorValueEdited",
     {},
     [](const std::string& r) { return ReplaceLine(r, 42, "      g   386.4   240.0"); },
     TReportRefusal::BadFile,
     {},
     "r.txt: konfuzor g is 240.0 in the report, its inputs give 252.7; nothing is drawn"},
    {"InputsOutOfRange",
     {},
     [](const std::string& r) { return ReplaceLine(r, 16, "      Konfúzor félkúpszög =     90.0 fok"); },
     TReportRefusal::MessageShown,
     {kRangeMessage},
     ""},
    {"InputsThatFault",
     {},
     [](const std::string& r) { return ReplaceLine(r, 16, "      Konfúzor félkúpszög =      0.0 fok"); },
     TReportRefusal::Fault,
     {kRangeMessage, "Floating point division by zero."},
     ""},
    {"SavedWithoutResults",
     {},
     WithoutResults,
     TReportRefusal::MessageShown,
     {},
     "r.txt holds no results: the Calculate before its Save had unreadable input; nothing is drawn"},
    // Shown as 3.8 degrees, the diffuser's angle leaves c some 8 mm of room,
    // but not off the arc that a and e fix.
    {"CornerOffItsArc",
     {{"dsz", "3,75"}},
     [](const std::string& r) { return ReplaceLine(r, 38, "      c         520.0         221.8"); },
     TReportRefusal::BadFile,
     {},
     "r.txt: line 38 does not fit a report: the diffuser pattern's (c, e) does not lie on the outer arc a"},
};

INSTANTIATE_TEST_SUITE_P(Reports, ReportVerdict, testing::ValuesIn(kVerdicts),
                         [](const testing::TestParamInfo<TVerdictCase>& info) { return std::string(info.param.name); });

}  // namespace
