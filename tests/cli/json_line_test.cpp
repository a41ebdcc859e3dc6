// JSON Lines written directly against the lines that Qt's JSON objects
// gave before: the reference below builds them as the driver used to, and
// every design of the table, valid or not, must come out byte for byte the
// same, as must the strings of every character.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "cli/calculate_output.h"
#include "cli/design_lines.h"
#include "cli/json_string.h"
#include "engine/calculate_command.h"
#include "engine/decimal_separator.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"

using namespace zelvanor;

namespace {

// The reference: the driver's QJsonObject of one Calculate.

QJsonValue Text(const std::string& text) { return ToQString(text); }

QJsonValue Number(long double value) {
  char buffer[64];
  return Text(std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr));
}

QJsonObject ReferenceState(const TDesignState& state) {
  QJsonObject inputs;
  for (const TInputField& field : kInputFields) inputs.insert(ToQString(field.name), Number(state.inputs.*field.value));
  QJsonObject results;
  for (const TChamberField& field : kChamberFields) {
    results.insert(ToQString(field.symbol), Number(state.results.*field.value));
  }
  for (const TCone& cone : kCones) {
    QJsonObject values;
    for (const TConeField& field : kConeFields) {
      values.insert(ToQString(LetterOf(field)), Number(state.results.*cone.pattern.*field.value));
    }
    results.insert(ToQString(cone.member), values);
  }
  return {
      {"inputs", inputs}, {"results", results}, {"ParseFailed", state.ParseFailed}, {"OutOfRange", state.OutOfRange}};
}

QJsonObject ReferenceOutcome(const TCalculateOutcome& outcome) {
  QJsonArray messages;
  for (const std::string& message : outcome.window.Messages()) messages.append(Text(message));
  QJsonValue results = QJsonValue::Null;
  if (outcome.window.HasResults()) {
    QJsonObject texts;
    for (const TResultField& field : kResultFields) {
      if (const std::optional<std::string>& text = outcome.window.ResultText(field.name)) {
        texts.insert(ToQString(field.name), Text(*text));
      }
    }
    results = texts;
  }
  QJsonObject root{{"messages", messages},
                   {"error", outcome.error ? Text(*outcome.error) : QJsonValue(QJsonValue::Null)},
                   {"results", results},
                   {"warning", outcome.window.Warning()},
                   {"state", ReferenceState(outcome.state)}};
  if (const TExhaustGas* gas = outcome.exhaust) {
    root.insert("exhaust_gas", QJsonObject{{"formula", "seb = sqrt(gamma * R * T), T = celsius + 273.15 K"},
                                           {"celsius", Number(gas->celsius)},
                                           {"kelvin", Number(Kelvin(*gas))},
                                           {"gamma", Number(gas->gamma)},
                                           {"R", Number(gas->gas_constant)},
                                           {"seb", Text(WaveSpeedText(*gas, outcome.window.Separator()))}});
  }
  return root;
}

std::string Compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

struct TAssignment {
  const char* name;
  std::string text;
};

struct TLineCase {
  const char* name;
  char32_t separator;
  // Typed into one window, one Calculate after another: each but the last
  // leaves what the window shows.
  std::vector<std::vector<TAssignment>> designs;
  std::optional<TExhaustGas> exhaust;
  int last_status;  // of the last design: 0 valid, 1 a message, 2 a fault
};

void PrintTo(const TLineCase& c, std::ostream* os) { *os << c.name; }

class JsonLines : public testing::TestWithParam<TLineCase> {};

TEST_P(JsonLines, AreTheBytesOfQtsObjects) {
  const TLineCase& c = GetParam();
  TDesign design{TTerminalWindow(c.separator), TDesignState{}};
  if (c.exhaust) design.window.SetInputText("seb", WaveSpeedText(*c.exhaust, c.separator));
  const TExhaustGas* exhaust = c.exhaust ? &*c.exhaust : nullptr;
  long long line = 0;
  for (const std::vector<TAssignment>& assignments : c.designs) {
    design.window.ClearMessages();
    for (const TAssignment& assignment : assignments) design.window.SetInputText(assignment.name, assignment.text);
    // The same Calculate once more for the reference, from the same start.
    TDesign again = design;
    std::string written;
    const int status = AppendDesignLine(written, design, ++line, true, c.separator, exhaust);

    std::optional<std::string> error;
    try {
      CalculateCommand(again.window, again.state, c.separator);
    } catch (const Exception& fault) {
      error = ErrorBoxText(fault.Message());
    }
    EXPECT_EQ(error.has_value(), status == 2);
    if (line == static_cast<long long>(c.designs.size())) {
      EXPECT_EQ(status, c.last_status);
    }
    const TCalculateOutcome outcome{again.window, again.state, error, exhaust};
    QJsonObject reference = ReferenceOutcome(outcome);
    reference.insert("line", line);
    EXPECT_EQ(written, Compact(reference)) << "design " << line;
    EXPECT_EQ(JsonOutcome(outcome), QJsonDocument(ReferenceOutcome(outcome)).toJson().toStdString())
        << "design " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, JsonLines,
    testing::Values(
        TLineCase{"Defaults", U',', {{}}, std::nullopt, 0},
        TLineCase{"PointAndFastEngine", U'.', {{{"ford", "12000"}}}, std::nullopt, 0},
        TLineCase{"NegativeBelly", U',', {{{"ford", "30000"}}}, std::nullopt, 0},
        TLineCase{"TailpipeNotBelowBelly", U',', {{{"d3", "1,3"}, {"d5", "1,2"}}}, std::nullopt, 1},
        TLineCase{"RangeEnds",
                  U',',
                  {{{"dsz", "0,1"}, {"ksz", "0,1"}},
                   {{"ford", "30000"}, {"szog", "300"}, {"seb", "900"}, {"d1", "100"}, {"d3", "20"}, {"d5", "19,9"}}},
                  std::nullopt,
                  0},
        TLineCase{"OutOfRange", U',', {{{"ford", "99"}}}, std::nullopt, 1},
        // The second leaves ksz unread at the zero of a fresh start: a
        // fault after the message.
        TLineCase{"Unreadable", U',', {{{"ksz", ","}}, {{"d3", "2.5"}}}, std::nullopt, 2},
        // A fault after a valid Calculate: the window still shows its
        // results, and the state holds the unrounded values of the fault.
        TLineCase{"FaultAfterResults", U',', {{}, {{"ford", "1E4932"}}, {{"ford", "1E4933"}}}, std::nullopt, 2},
        TLineCase{"FaultFirst", U',', {{{"ford", "1E-4940"}}}, std::nullopt, 2},
        TLineCase{"InputsOfManyDigits",
                  U'.',
                  {{{"ford", "6000.0000000000000001"}, {"d1", "1e1"}, {"szog", "+142"}, {"seb", " 540 "}}},
                  std::nullopt,
                  0},
        TLineCase{"QuoteSeparator", U'"', {{{"d3", "2\"5"}}}, std::nullopt, 0},
        TLineCase{"BackslashSeparator", U'\\', {{{"d3", "2\\5"}}}, std::nullopt, 0},
        TLineCase{"ArabicSeparator", U'\u066B', {{{"d3", "2\u066B5"}}}, std::nullopt, 0},
        TLineCase{"ExhaustGas", U',', {{}}, TExhaustGas{480, 1.35L, 287}, 0},
        TLineCase{"ExhaustGasOfPoint", U'.', {{{"ford", "8000"}}}, TExhaustGas{612.5L, 1.4L, 290}, 0}),
    [](const testing::TestParamInfo<TLineCase>& info) { return std::string(info.param.name); });

TEST(JsonLines, UnreadableLineIsQtsObject) {
  for (const std::string& error : std::vector<std::string>{"line 3: 11 values, but the header names 10 columns",
                                  "line 7: the quoted value at byte 1 does not end on its line",
                                  std::string("tab\there \"quoted\" back\\slash \x01 \xC3\xA1 \xFF\xFE bytes")}) {
    std::string written;
    AppendUnreadableJsonLine(written, 42, error);
    EXPECT_EQ(written, Compact({{"line", 42},
                                {"messages", QJsonArray()},
                                {"error", Text(error)},
                                {"results", QJsonValue::Null},
                                {"warning", false},
                                {"state", QJsonValue::Null}}));
  }
}

std::string QtString(const std::string& utf8) {
  const QByteArray json = QJsonDocument(QJsonArray{ToQString(utf8)}).toJson(QJsonDocument::Compact);
  return json.mid(1, json.size() - 2).toStdString();
}

std::string Written(const std::string& utf8) {
  std::string out;
  AppendJsonString(out, utf8);
  return out;
}

TEST(JsonString, EveryCharacterAsQtWritesIt) {
  for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x3000 ? 1 : 97) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = "a" + EncodeUtf8(c) + "b";
    ASSERT_EQ(Written(text), QtString(text)) << static_cast<unsigned>(c);
  }
  for (const char32_t c : {0x2028, 0x2029, 0xFEFF, 0xFFFD, 0xFFFE, 0xFFFF, 0x1FFFF, 0x10FFFF}) {
    EXPECT_EQ(Written(EncodeUtf8(c)), QtString(EncodeUtf8(c))) << static_cast<unsigned>(c);
    EXPECT_EQ(Written(EncodeUtf8(c) + EncodeUtf8(c)), QtString(EncodeUtf8(c) + EncodeUtf8(c)))
        << static_cast<unsigned>(c);
  }
}

TEST(JsonString, BytesThatFormNoCharacterAsQtMakesThem) {
  for (const std::string& text : std::vector<std::string>{"\x80", "\xC0\xAF", "\xC3", "a\xE0\x80\x80z", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                 "\xF8\x88\x80\x80\x80", "\xFF", "\xE2\x82", "ok \xE2\x82\xAC then \xE2\x82"}) {
    EXPECT_EQ(Written(text), QtString(text));
  }
}

}  // namespace
