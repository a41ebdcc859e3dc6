// Notes broken to the width they must keep to: a line that fits stays as it
// is (so that the files' English pages keep their bytes), a longer one is
// broken at spaces into the fewest lines that fit, and a word wider than
// the width stands alone rather than being cut.

#include <gtest/gtest.h>

#include <QString>

#include "drawing/wrapped_text.h"

using namespace zelvanor;

namespace {

// Every character is `em` mm wide, so that the widths are counted by hand.
TPoint Monospaced(const QString& text, double em) { return {static_cast<double>(text.size()) * em, em}; }

struct TWrapCase {
  const char* name;
  const char* text;
  double width;  // mm, at an em of 1
  const char* wrapped;
};

void PrintTo(const TWrapCase& c, std::ostream* os) { *os << c.name; }

class WrappedTextCase : public testing::TestWithParam<TWrapCase> {};

TEST_P(WrappedTextCase, BreaksOnlyWhatIsWiderThanItsRoom) {
  const TWrapCase& c = GetParam();
  const QString wrapped = WrappedText(QString::fromUtf8(c.text), c.width, 1, Monospaced);
  EXPECT_EQ(wrapped.toStdString(), c.wrapped);
  // The same words in the same order, whatever the breaks.
  EXPECT_EQ(QString(wrapped).replace('\n', ' ').toStdString(), QString::fromUtf8(c.text).replace('\n', ' ').toStdString());
}

const TWrapCase kWrapCases[] = {
    {"a line that fits stays whole", "aa bb cc", 8, "aa bb cc"},
    {"a longer line breaks at spaces", "aa bb cc dd", 5, "aa bb\ncc dd"},
    {"as many words to a line as fit", "a b c d e f g", 5, "a b c\nd e f\ng"},
    {"a word wider than the room stands alone", "aaaaaaa bb c", 4, "aaaaaaa\nbb c"},
    {"each given line is broken on its own", "aa bb\ncc dd ee", 5, "aa bb\ncc dd\nee"},
    {"a line of accented letters counts its characters", "árvíztűrő tükörfúrógép", 12, "árvíztűrő\ntükörfúrógép"},
};

INSTANTIATE_TEST_SUITE_P(Notes, WrappedTextCase, testing::ValuesIn(kWrapCases));

// Scaled with the text: at twice the em a line needs twice the width.
TEST(WrappedText, MeasuresAtTheGivenSize) {
  EXPECT_EQ(WrappedText(QStringLiteral("aa bb"), 5, 1, Monospaced).toStdString(), "aa bb");
  EXPECT_EQ(WrappedText(QStringLiteral("aa bb"), 5, 2, Monospaced).toStdString(), "aa\nbb");
}

}  // namespace
