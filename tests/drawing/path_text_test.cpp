// File names travel through the drawing calls as text that keeps every
// byte: UTF-8 reads as its characters, any other byte comes back as itself.

#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "drawing/path_text.h"

using namespace zelvanor;

namespace {

struct TPathCase {
  const char* name;
  std::string bytes;
  bool utf8;  // Qt's own decoding gives the same text
};

void PrintTo(const TPathCase& c, std::ostream* os) { *os << c.name; }

class PathTextCase : public testing::TestWithParam<TPathCase> {};

TEST_P(PathTextCase, KeepsEveryByte) {
  const TPathCase& c = GetParam();
  const QString text = PathText(c.bytes);
  EXPECT_EQ(PathBytes(text), c.bytes);
  if (c.utf8) {
    EXPECT_EQ(text, QString::fromUtf8(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
  } else {
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << "no byte is replaced";
  }
}

const TPathCase kPaths[] = {
    {"Ascii", "/tmp/chamber.pdf", true},
    {"Accented", "rezon\xc3\xa1tor.txt", true},
    {"FourByteCharacter", "\xf0\x9f\x98\x80.svg", true},
    {"Latin2Byte", "r\xe9.txt", false},
    {"TwoOddBytes", "s\xe9\xff.svg", false},
    {"CutShortSequence", "a\xc3", false},
    {"OverlongSlash",
     "a\xc0\xaf"
     "b",
     false},
    {"EncodedSurrogate", "\xed\xa0\x80", false},
    {"BeyondUnicode", "\xf4\x90\x80\x80", false},
    {"OddByteBeforeAGoodOne", "\xe9\xc3\xa9", false},
};

INSTANTIATE_TEST_SUITE_P(Names, PathTextCase, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<TPathCase>& info) { return std::string(info.param.name); });

TEST(PathText, DifferentBytesGiveDifferentTexts) {
  EXPECT_NE(PathText("r\xe9.txt"), PathText("r\xe8.txt"));
  EXPECT_NE(PathText("r\xe9.txt"), PathText("r\xef\xbf\xbd.txt")) << "not Qt's replacement character";
}

}  // namespace
