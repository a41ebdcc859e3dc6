// The report's texts between UTF-8 and code page 1250.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "report/code_page_1250.h"

using namespace zelvanor;

namespace {

struct TLetterCase {
  const char* name;
  std::string utf8;
  std::string cp1250;
};

void PrintTo(const TLetterCase& c, std::ostream* os) { *os << c.name; }

class ReportLetter : public testing::TestWithParam<TLetterCase> {};

TEST_P(ReportLetter, HasOneByteInTheCodePage) {
  EXPECT_EQ(Cp1250FromUtf8(GetParam().utf8), GetParam().cp1250);
  EXPECT_EQ(Utf8OfCp1250(GetParam().cp1250[0]), GetParam().utf8);
}

// The bytes of code page 1250 as its published table gives them.
const TLetterCase kLetters[] = {
    {"SmallAAcute", "\xC3\xA1", "\xE1"},       {"SmallEAcute", "\xC3\xA9", "\xE9"},
    {"CapitalEAcute", "\xC3\x89", "\xC9"},     {"SmallODiaeresis", "\xC3\xB6", "\xF6"},
    {"SmallODoubleAcute", "\xC5\x91", "\xF5"}, {"SmallUAcute", "\xC3\xBA", "\xFA"},
};

INSTANTIATE_TEST_SUITE_P(Letters, ReportLetter, testing::ValuesIn(kLetters),
                         [](const testing::TestParamInfo<TLetterCase>& info) { return std::string(info.param.name); });

TEST(Cp1250FromUtf8, KeepsAsciiAndConvertsEachLetterInPlace) {
  EXPECT_EQ(Cp1250FromUtf8("      F\xC5\x91tengely elfordul\xC3\xA1s = "), "      F\xF5tengely elfordul\xE1s = ");
  EXPECT_EQ(Cp1250FromUtf8(""), "");
}

TEST(Cp1250FromUtf8, RefusesALetterTheReportDoesNotUse) {
  EXPECT_THROW(Cp1250FromUtf8("\xC3\xBC"), std::invalid_argument);  // ü
  EXPECT_THROW(Cp1250FromUtf8("a\xC3"), std::invalid_argument);     // cut short
}

TEST(Utf8OfCp1250, IsEmptyForOtherBytes) {
  for (const char byte : {'a', ' ', '\x8A', '\xFC'}) EXPECT_TRUE(Utf8OfCp1250(byte).empty()) << int(byte);
}

}  // namespace
