// The workshop's Calculate against the calculator's: the same command run
// through the recording window gives the same state to the bit, the same
// texts and the same messages, and the workshop places each message beside
// the field it is about.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/calculate_command.h"
#include "engine/default_input_text.h"
#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"
#include "tests/support/default_inputs.h"
#include "tests/support/recording_window.h"
#include "workshop/design_calculation.h"

using namespace zelvanor;

namespace {

// The ten bytes an 80-bit number holds; the rest of its storage is padding.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::size_t FieldIndex(std::string_view name) {
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    if (kInputFields[i].name == name) return i;
  }
  ADD_FAILURE() << "no input field " << name;
  return 0;
}

struct TDesignCase {
  const char* name;
  std::map<std::string, std::string> texts;  // over the default texts, decimal comma
};

const TDesignCase kDesigns[] = {
    {"defaults", {}},
    {"fast_small_engine", {{"ford", "12500"}, {"d1", "22"}, {"seb", "510,5"}}},
    {"steep_cones", {{"dsz", "12"}, {"ksz", "30"}, {"d3", "3,4"}}},
    {"long_header_negative_belly", {{"l1", "100"}, {"szog", "200"}}},
    {"exponent_and_spaces", {{"ford", "6e3"}, {"d5", " 0,7"}}},
    {"unreadable_wave_speed", {{"seb", "540 m/s"}}},
    {"speed_out_of_range", {{"ford", "50"}}},
    {"tailpipe_wider_than_belly", {{"d5", "2,5"}}},
    {"two_out_of_range", {{"szog", "5"}, {"ksz", "86"}}},
    {"flat_konfuzor_faults", {{"ksz", "0"}}},
};

class CalculationTest : public testing::TestWithParam<TDesignCase> {};

TEST_P(CalculationTest, GivesTheCalculatorsStateTextsAndMessages) {
  TRecordingWindow calculator;
  TInputTexts texts;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const std::string name(kInputFields[i].name);
    if (const auto typed = GetParam().texts.find(name); typed != GetParam().texts.end()) {
      calculator.inputs[name] = typed->second;
    }
    texts[i] = calculator.inputs[name];
  }
  TDesignState expected;
  std::optional<std::string> fault;
  try {
    CalculateCommand(calculator, expected, U',');
  } catch (const EMathError& error) {
    fault = error.Message();
  }

  const TCalculation got = CalculateDesign(texts, U',');
  for (const TInputField& field : kInputFields) {
    EXPECT_TRUE(SameBits(got.state.inputs.*field.value, expected.inputs.*field.value)) << field.name;
  }
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    const TResultField& field = kResultFields[i];
    EXPECT_TRUE(SameBits(field.value(got.state.results), field.value(expected.results))) << field.name;
    const auto shown = calculator.texts.find(std::string(field.name));
    EXPECT_EQ(got.result_texts[i], shown == calculator.texts.end() ? "" : shown->second) << field.name;
  }
  EXPECT_EQ(got.state.ParseFailed, expected.ParseFailed);
  EXPECT_EQ(got.state.OutOfRange, expected.OutOfRange);
  EXPECT_EQ(got.fault.has_value(), fault.has_value());
  EXPECT_EQ(got.warning, calculator.colors["irat01"] == clYellow);
  // Each message the calculator showed stands beside at least one field.
  for (const std::string& message : calculator.messages) {
    bool placed = false;
    for (const TFieldMessage& field_message : got.field_messages) placed |= field_message.message == message;
    EXPECT_TRUE(placed) << message;
  }
  EXPECT_EQ(got.Valid(), calculator.messages.empty() && !fault);
}

INSTANTIATE_TEST_SUITE_P(Designs, CalculationTest, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<TDesignCase>& info) { return std::string(info.param.name); });

TEST(CalculationTest, ATableOfDesignsHoldsAValidOneWithANegativeBelly) {
  // Guards the table above: the warning must be exercised, not only absent.
  TInputTexts texts;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) texts[i] = std::string(kInputFields[i].default_text);
  texts[FieldIndex("l1")] = "100";
  texts[FieldIndex("szog")] = "200";
  const TCalculation got = CalculateDesign(texts, U',');
  EXPECT_TRUE(got.Valid());
  EXPECT_TRUE(got.warning);
  EXPECT_LT(got.state.results.L3, 0);
}

struct TPlacementCase {
  const char* name;
  std::map<std::string, std::string> texts;
  std::vector<std::pair<std::string, const char*>> messages;  // field, engine message
};

class MessagePlacementTest : public testing::TestWithParam<TPlacementCase> {};

TEST_P(MessagePlacementTest, StandsBesideTheFieldItIsAbout) {
  TInputTexts texts;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) texts[i] = std::string(kInputFields[i].default_text);
  for (const auto& [name, text] : GetParam().texts) texts[FieldIndex(name)] = text;
  const TCalculation got = CalculateDesign(texts, U',');
  ASSERT_EQ(got.field_messages.size(), GetParam().messages.size());
  for (std::size_t i = 0; i < got.field_messages.size(); ++i) {
    EXPECT_EQ(kInputFields[got.field_messages[i].field].name, GetParam().messages[i].first);
    EXPECT_EQ(got.field_messages[i].message, GetParam().messages[i].second);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessagePlacementTest,
    testing::Values(
        TPlacementCase{"first_unreadable_field", {{"d1", "harminc"}}, {{"d1", kConversionMessage}}},
        // Conversion stops at the first; the later one is never read.
        TPlacementCase{"only_the_first_of_two", {{"szog", "x"}, {"ksz", "y"}}, {{"szog", kConversionMessage}}},
        TPlacementCase{"point_where_a_comma_is_read", {{"d3", "2.5"}}, {{"d3", kConversionMessage}}},
        TPlacementCase{"engine_speed_too_low", {{"ford", "99"}}, {{"ford", kRangeMessage}}},
        TPlacementCase{"tailpipe_follows_the_belly", {{"d3", "2"}, {"d5", "1,95"}}, {{"d5", kRangeMessage}}},
        TPlacementCase{"each_field_out_of_range", {{"seb", "901"}, {"l5", "0,5"}},
                       {{"seb", kRangeMessage}, {"l5", kRangeMessage}}},
        TPlacementCase{"valid", {{"ford", "100"}, {"dsz", "85"}}, {}}),
    [](const testing::TestParamInfo<TPlacementCase>& info) { return std::string(info.param.name); });

TEST(DefaultInputTextTest, ReadsAsTheCalculatorsDefaultsWithEverySeparator) {
  const TDesignInputs defaults = DefaultInputs();
  for (const char32_t separator : {U',', U'.', U'\u066B'}) {
    for (const TInputField& field : kInputFields) {
      const std::string text = DefaultInputText(field, separator);
      const std::optional<long double> value = ParseInputNumber(text, separator);
      ASSERT_TRUE(value.has_value()) << field.name << " " << text;
      EXPECT_TRUE(SameBits(*value, defaults.*field.value)) << field.name << " " << text;
    }
  }
  EXPECT_EQ(DefaultInputText(kInputFields[FieldIndex("d5")], U'.'), "0.62");
}

}  // namespace
