#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/error_box_text.h"
#include "engine/errors.h"

using namespace zelvanor;

namespace {

struct ErrorBoxCase {
  const char* name;
  std::string message;
  std::string expected;
  friend void PrintTo(const ErrorBoxCase& c, std::ostream* os) { *os << c.name; }
};

class ErrorBoxTextRule : public testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTextRule, AppendsFullStopAfterCodesAboveIt) {
  const ErrorBoxCase& c = GetParam();
  EXPECT_EQ(ErrorBoxText(c.message), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextRule,
    testing::Values(ErrorBoxCase{"empty", "", ""}, ErrorBoxCase{"ends_in_full_stop", "Done.", "Done."},
                    ErrorBoxCase{"only_a_full_stop", ".", "."},
                    ErrorBoxCase{"closing_parenthesis", "Error (5)", "Error (5)"},
                    ErrorBoxCase{"exclamation_mark", "Stop!", "Stop!"}, ErrorBoxCase{"comma", "a,", "a,"},
                    ErrorBoxCase{"hyphen", "a-", "a-"}, ErrorBoxCase{"space", "a ", "a "},
                    ErrorBoxCase{"slash_is_just_above", "a/", "a/."}, ErrorBoxCase{"question_mark", "Why?", "Why?."},
                    ErrorBoxCase{"colon", "Reason:", "Reason:."},
                    ErrorBoxCase{"lower_case_letter", "Floating point overflow", "Floating point overflow."},
                    ErrorBoxCase{"upper_case_letter", "FAIL", "FAIL."},
                    ErrorBoxCase{"digit", "I/O error 28", "I/O error 28."}, ErrorBoxCase{"digit_zero", "0", "0."},
                    ErrorBoxCase{"accented_letter", "Fordulatsz\u00e1m", "Fordulatsz\u00e1m."},
                    ErrorBoxCase{"double_acute_letter", "F\u0151", "F\u0151."},
                    ErrorBoxCase{"capital_accented_letter", "EREDM\u00c9", "EREDM\u00c9."}),
    [](const testing::TestParamInfo<ErrorBoxCase>& info) { return std::string(info.param.name); });

TEST(ErrorBoxText, ArithmeticFaultsGetFullStop) {
  EXPECT_EQ(ErrorBoxText(EZeroDivide().Message()), "Floating point division by zero.");
  EXPECT_EQ(ErrorBoxText(EInvalidOp().Message()), "Invalid floating point operation.");
  EXPECT_EQ(ErrorBoxText(EOverflow().Message()), "Floating point overflow.");
}

}  // namespace
