#include "engine/decimal_separator.h"

#include <gtest/gtest.h>

using namespace zelvanor;

namespace {

TEST(DecimalSeparatorFromSetting, OneCharacterOrAPoint) {
  EXPECT_EQ(DecimalSeparatorFromSetting(","), U',');
  EXPECT_EQ(DecimalSeparatorFromSetting("."), U'.');
  EXPECT_EQ(DecimalSeparatorFromSetting("\u066B"), U'\u066B');
  EXPECT_EQ(DecimalSeparatorFromSetting(""), U'.');
  EXPECT_EQ(DecimalSeparatorFromSetting(",,"), U'.');
  EXPECT_EQ(DecimalSeparatorFromSetting("\xC3"), U'.');          // cut short
  EXPECT_EQ(DecimalSeparatorFromSetting("\xC0\xAC"), U'.');      // overlong ","
  EXPECT_EQ(DecimalSeparatorFromSetting("\xED\xA0\x80"), U'.');  // a surrogate
}

TEST(EncodeUtf8, RoundTripsThroughTheSetting) {
  for (char32_t c : {U',', U'\u00B7', U'\u066B', U'\U0001F600'}) {
    EXPECT_EQ(DecimalSeparatorFromSetting(EncodeUtf8(c)), c);
  }
}

}  // namespace
