#include "engine/calculate_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "engine/errors.h"
#include "engine/messages.h"
#include "engine/result_fields.h"
#include "tests/support/recording_window.h"
#include "tests/support/worked_example.h"

using namespace zelvanor;

namespace {

std::map<std::string, std::string> WorkedExampleTexts() {
  std::map<std::string, std::string> texts;
  for (const TWorkedResult& result : kWorkedExample) texts[std::string(result.field)] = result.text;
  return texts;
}

std::map<std::string, std::string> AllResultTexts(const std::string& text) {
  std::map<std::string, std::string> texts;
  for (const TResultField& field : kResultFields) texts[std::string(field.name)] = text;
  return texts;
}

void ExpectResultColour(const TRecordingWindow& window, TColor colour) {
  for (const TResultField& field : kResultFields) {
    EXPECT_EQ(window.colors.at(std::string(field.name)), colour) << field.name;
  }
}

void ExpectWarningColour(const TRecordingWindow& window, TColor colour) {
  for (std::string_view label : kWarningLabels) EXPECT_EQ(window.colors.at(std::string(label)), colour) << label;
}

TEST(CalculateCommand, WorkedExample) {
  TRecordingWindow window;
  TDesignState state;
  CalculateCommand(window, state, U',');
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(window.texts, WorkedExampleTexts());
  EXPECT_FALSE(state.ParseFailed);
  EXPECT_FALSE(state.OutOfRange);
  EXPECT_EQ(state.results.L, (((300 + 367.9L) + 282.3L) + 229.7L) + 186);
  EXPECT_EQ(state.results.konfuzor.d, 55);
  ExpectResultColour(window, clMaroon);
  ExpectWarningColour(window, clBlack);
  const std::vector<std::string> order = {"ford", "szog", "seb", "d1", "d3", "d5", "l1", "l5", "dsz", "ksz"};
  EXPECT_EQ(window.reads, order);
}

TEST(CalculateCommand, ResultColourAlternates) {
  TRecordingWindow window;
  TDesignState state;
  for (TColor expected : {clMaroon, clGreen, clMaroon, clGreen}) {
    CalculateCommand(window, state, U',');
    ExpectResultColour(window, expected);
  }
  EXPECT_EQ(state.CalcCount, 4);
}

TEST(CalculateCommand, CounterWrapsWithoutOverflow) {
  TRecordingWindow window;
  TDesignState state;
  state.CalcCount = std::numeric_limits<std::int32_t>::max();
  CalculateCommand(window, state, U',');
  EXPECT_EQ(state.CalcCount, std::numeric_limits<std::int32_t>::min());
  ExpectResultColour(window, clGreen);  // even
}

TEST(CalculateCommand, NegativeBellyMarksTheLabels) {
  TRecordingWindow window;
  TDesignState state;
  window.inputs["ford"] = "12000";
  CalculateCommand(window, state, U',');
  EXPECT_EQ(window.texts.at("el3"), "-250,2");
  EXPECT_EQ(window.texts.at("el"), "833,4");
  ExpectWarningColour(window, clYellow);

  window.inputs["ford"] = "6000";
  CalculateCommand(window, state, U',');
  ExpectWarningColour(window, clBlack);
}

TEST(CalculateCommand, TiesOfTheTailpipeRoundToEven) {
  struct Case {
    const char* d1;
    const char* ed5;
    const char* el5;
  };
  for (const Case& c : {Case{"5", "1,2", "12,5"}, Case{"7", "1,8", "17,5"}}) {
    TRecordingWindow window;
    TDesignState state;
    window.inputs["d1"] = c.d1;
    window.inputs["d5"] = "0,25";
    CalculateCommand(window, state, U',');
    EXPECT_EQ(window.texts.at("ed5"), c.ed5) << c.d1;
    EXPECT_EQ(window.texts.at("el5"), c.el5) << c.d1;
  }
}

// Inputs out of range: one range message, every result shown as zero, and
// the command otherwise runs to its end.
TEST(CalculateCommand, OutOfRangeShowsZeros) {
  struct Case {
    const char* field;
    const char* text;
  };
  for (const Case& c : {Case{"ford", "50"}, Case{"d3", "1,09"}, Case{"dsz", "0,09"}, Case{"d5", "2,41"},
                        Case{"d5", "0,09"}, Case{"ksz", "85,01"}, Case{"seb", "901"}, Case{"l1", "0"}}) {
    TRecordingWindow window;
    TDesignState state;
    CalculateCommand(window, state, U',');  // a valid one first: its negative L3 must not linger
    window.inputs[c.field] = c.text;
    window.messages.clear();
    CalculateCommand(window, state, U',');
    EXPECT_EQ(window.messages, std::vector<std::string>{kRangeMessage}) << c.field << ' ' << c.text;
    EXPECT_EQ(window.texts, AllResultTexts("0")) << c.field << ' ' << c.text;
    EXPECT_TRUE(state.OutOfRange);
    EXPECT_EQ(state.results.L, 0);
    ExpectResultColour(window, clGreen);
    ExpectWarningColour(window, clBlack);
  }
}

TEST(CalculateCommand, SeveralValuesOutOfRangeGiveOneMessage) {
  TRecordingWindow window;
  TDesignState state;
  window.inputs["ford"] = "50";
  window.inputs["szog"] = "5";
  window.inputs["l5"] = "101";
  CalculateCommand(window, state, U',');
  EXPECT_EQ(window.messages.size(), 1U);
}

TEST(CalculateCommand, RangeBoundsAreInside) {
  struct Case {
    const char* d3;
    const char* d5;
    bool out;
  };
  for (const Case& c : {Case{"2,5", "2,4", false}, Case{"3", "2,9", false}, Case{"2,2", "2,1", false},
                        Case{"1,3", "1,2", true}, Case{"1,8", "1,7", true}, Case{"2,1", "2,0", true},
                        Case{"1,1", "0,1", false}, Case{"20", "0,62", false}, Case{"20,0001", "0,62", true}}) {
    TRecordingWindow window;
    TDesignState state;
    window.inputs["d3"] = c.d3;
    window.inputs["d5"] = c.d5;
    window.inputs["dsz"] = "0,1";
    window.inputs["ksz"] = "85";
    CalculateCommand(window, state, U',');
    EXPECT_EQ(state.OutOfRange, c.out) << c.d3 << ' ' << c.d5;
    EXPECT_EQ(window.messages.size(), c.out ? 1U : 0U) << c.d3 << ' ' << c.d5;
  }
}

// A text that cannot be read on the first Calculate leaves zeros in the later
// inputs, so the computation meets a fault: the message first, then the
// error, and nothing in the window changes.
TEST(CalculateCommand, UnreadableTextOnFirstCalculate) {
  struct Case {
    const char* field;
    const char* text;
    char32_t separator;
    bool invalid;  // otherwise a division by zero
  };
  for (const Case& c :
       {Case{"ford", "abc", U',', true}, Case{"szog", "x", U',', true}, Case{"d1", "", U',', true},
        Case{"d3", "2,5", U'.', false}, Case{"dsz", "-", U',', false}, Case{"ksz", "7 7", U',', false}}) {
    TRecordingWindow window;
    TDesignState state;
    window.inputs[c.field] = c.text;
    if (c.invalid) {
      EXPECT_THROW(CalculateCommand(window, state, c.separator), EInvalidOp) << c.field;
    } else {
      EXPECT_THROW(CalculateCommand(window, state, c.separator), EZeroDivide) << c.field;
    }
    EXPECT_EQ(window.messages, std::vector<std::string>{kConversionMessage}) << c.field;
    EXPECT_TRUE(window.texts.empty()) << c.field;
    EXPECT_TRUE(window.colors.empty()) << c.field;
    EXPECT_EQ(state.CalcCount, 0);
    EXPECT_TRUE(state.ParseFailed);
  }
}

// With a point as the separator, "2,5" stops the conversion at d3: the fields
// before it hold their values, the later ones still zero.
TEST(CalculateCommand, PointSeparatorStopsAtTheFirstComma) {
  TRecordingWindow window;
  TDesignState state;
  EXPECT_THROW(CalculateCommand(window, state, U'.'), EZeroDivide);
  EXPECT_EQ(state.inputs.ford, 6000);
  EXPECT_EQ(state.inputs.szog, 142);
  EXPECT_EQ(state.inputs.seb, 540);
  EXPECT_EQ(state.inputs.d1, 30);
  EXPECT_EQ(state.inputs.d3, 0);
  EXPECT_EQ(state.inputs.ksz, 0);
  EXPECT_TRUE(state.OutOfRange);
  EXPECT_EQ(window.messages.size(), 1U) << "no range message after a failed conversion";
  const std::vector<std::string> read = {"ford", "szog", "seb", "d1", "d3"};
  EXPECT_EQ(window.reads, read);
}

// A failed conversion after a good Calculate keeps the earlier values from
// the failing field on; the results are zeroed, with no range message.
TEST(CalculateCommand, FailedConversionKeepsLaterInputs) {
  TRecordingWindow window;
  TDesignState state;
  window.inputs["ford"] = "7000";
  window.inputs["ksz"] = "8";
  CalculateCommand(window, state, U',');
  window.inputs["ford"] = "90";  // out of range, but no range message follows a failed conversion
  window.inputs["d3"] = "2.5";
  window.inputs["ksz"] = "9";
  window.messages.clear();
  CalculateCommand(window, state, U',');
  EXPECT_EQ(window.messages, std::vector<std::string>{kConversionMessage});
  EXPECT_EQ(state.inputs.ford, 90);
  EXPECT_EQ(state.inputs.d3, 2.5L);
  EXPECT_EQ(state.inputs.ksz, 8);
  EXPECT_TRUE(state.ParseFailed);
  EXPECT_TRUE(state.OutOfRange);
  EXPECT_EQ(window.texts, AllResultTexts("0"));
}

// A typed zero half-cone angle of the konfuzor: range message, then the
// fault in the konfuzor length. The chamber results before it hold this
// command's unrounded values; the rest, and the window, keep the last ones.
TEST(CalculateCommand, FaultLeavesPartialState) {
  TRecordingWindow window;
  TDesignState state;
  window.inputs["ford"] = "7000";
  CalculateCommand(window, state, U',');
  const TDesignResults before = state.results;
  const auto texts_before = window.texts;
  const auto colours_before = window.colors;

  window.inputs["ford"] = "6000";
  window.inputs["ksz"] = "0";
  window.messages.clear();
  EXPECT_THROW(CalculateCommand(window, state, U','), EZeroDivide);
  EXPECT_EQ(window.messages, std::vector<std::string>{kRangeMessage});
  const TDesignResults& r = state.results;
  EXPECT_EQ(r.Lr, 1065);
  EXPECT_EQ(r.D3, 75);
  EXPECT_EQ(r.D5, 30 * 0.62L);
  EXPECT_EQ(r.L1, 300);
  EXPECT_NEAR(r.L2, 367.8717482122426L, 1e-12L);
  EXPECT_EQ(r.L3, before.L3);
  EXPECT_EQ(r.L4, before.L4);
  EXPECT_EQ(r.L5, before.L5);
  EXPECT_EQ(r.L, before.L);
  EXPECT_EQ(r.diffuzor.t, before.diffuzor.t);
  EXPECT_EQ(r.konfuzor.g, before.konfuzor.g);
  EXPECT_EQ(state.inputs.ksz, 0);
  EXPECT_EQ(state.CalcCount, 1);
  EXPECT_EQ(window.texts, texts_before);
  EXPECT_EQ(window.colors, colours_before);

  // The next Calculate computes normally again.
  window.inputs["ksz"] = "7";
  CalculateCommand(window, state, U',');
  EXPECT_EQ(window.texts, WorkedExampleTexts());
  ExpectResultColour(window, clGreen);
}

TEST(CalculateCommand, TypedZerosAndExtremes) {
  struct Case {
    const char* field;
    const char* text;
    int fault;  // 0 division by zero, 1 invalid, 2 overflow
  };
  for (const Case& c :
       {Case{"ford", "0", 0}, Case{"ksz", ",", 0}, Case{"dsz", "0", 0}, Case{"dsz", "-0", 0}, Case{"ford", "1E4932", 2},
        Case{"seb", "1E4932", 2}, Case{"d1", "1E4932", 2}, Case{"l5", "1E4932", 2}, Case{"dsz", "6e20", 1}}) {
    TRecordingWindow window;
    TDesignState state;
    window.inputs[c.field] = c.text;
    auto run = [&] { CalculateCommand(window, state, U','); };
    switch (c.fault) {
      case 0:
        EXPECT_THROW(run(), EZeroDivide) << c.field << ' ' << c.text;
        break;
      case 1:
        EXPECT_THROW(run(), EInvalidOp) << c.field << ' ' << c.text;
        break;
      default:
        EXPECT_THROW(run(), EOverflow) << c.field << ' ' << c.text;
    }
    EXPECT_EQ(window.messages, std::vector<std::string>{kRangeMessage}) << c.field << ' ' << c.text;
    EXPECT_TRUE(window.texts.empty());
  }
}

}  // namespace
