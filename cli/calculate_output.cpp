#include "cli/calculate_output.h"

#include <QByteArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

#include "cli/json_string.h"
#include "engine/chamber_fields.h"
#include "engine/cone_fields.h"
#include "engine/input_fields.h"
#include "engine/number_text.h"
#include "engine/result_fields.h"

namespace zelvanor {

namespace {

// Pads by characters, not bytes: captions and texts are UTF-8.
std::string PadRight(const std::string& text, std::size_t width) {
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

std::string TextOf(const TTerminalWindow& window, std::string_view field) {
  return window.ResultText(field).value_or(std::string());
}

// The places of a table's fields in the order of their JSON keys: Qt's
// JSON objects keep their keys sorted, and the lines keep Qt's bytes.
template <typename TTable, typename TName>
constexpr auto KeyOrder(const TTable& table, TName name) {
  std::array<std::size_t, std::tuple_size_v<TTable>> places{};
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
  std::sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) { return name(table[a]) < name(table[b]); });
  return places;
}

constexpr auto kInputKeys = KeyOrder(kInputFields, [](const TInputField& f) { return f.name; });
constexpr auto kResultKeys = KeyOrder(kResultFields, [](const TResultField& f) { return f.name; });
constexpr auto kChamberKeys = KeyOrder(kChamberFields, [](const TChamberField& f) { return f.symbol; });
constexpr auto kConeKeys = KeyOrder(kConeFields, [](const TConeField& f) { return LetterOf(f); });
constexpr auto kConeMemberKeys = KeyOrder(kCones, [](const TCone& c) { return c.member; });

// The state's results hold the chamber's lengths and then the cones.
static_assert(kChamberFields[kChamberKeys.back()].symbol < kCones[kConeMemberKeys.front()].member);

// Keys are the tables' own names, which need no escaping.
void AppendKey(std::string& out, std::string_view key, bool first = false) {
  if (!first) out += ',';
  out += '"';
  out += key;
  out += "\":";
}

void AppendNumber(std::string& out, long double value) {
  char text[kShortestTextSize];
  out += '"';
  out.append(text, WriteShortestText(value, text));
  out += '"';
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendState(std::string& out, const TDesignState& state) {
  out += '{';
  AppendKey(out, "OutOfRange", true);
  AppendBool(out, state.OutOfRange);
  AppendKey(out, "ParseFailed");
  AppendBool(out, state.ParseFailed);
  AppendKey(out, "inputs");
  out += '{';
  for (const std::size_t i : kInputKeys) {
    AppendKey(out, kInputFields[i].name, i == kInputKeys.front());
    AppendNumber(out, state.inputs.*kInputFields[i].value);
  }
  out += '}';
  AppendKey(out, "results");
  out += '{';
  for (const std::size_t i : kChamberKeys) {
    AppendKey(out, kChamberFields[i].symbol, i == kChamberKeys.front());
    AppendNumber(out, state.results.*kChamberFields[i].value);
  }
  for (const std::size_t c : kConeMemberKeys) {
    AppendKey(out, kCones[c].member);
    out += '{';
    const TConePattern& pattern = state.results.*kCones[c].pattern;
    for (const std::size_t i : kConeKeys) {
      AppendKey(out, LetterOf(kConeFields[i]), i == kConeKeys.front());
      AppendNumber(out, pattern.*kConeFields[i].value);
    }
    out += '}';
  }
  out += "}}";
}

void AppendExhaustGas(std::string& out, const TExhaustGas& gas, char32_t separator) {
  out += "{\"R\":";
  AppendNumber(out, gas.gas_constant);
  out += ",\"celsius\":";
  AppendNumber(out, gas.celsius);
  out += ",\"formula\":\"seb = sqrt(gamma * R * T), T = celsius + 273.15 K\",\"gamma\":";
  AppendNumber(out, gas.gamma);
  out += ",\"kelvin\":";
  AppendNumber(out, Kelvin(gas));
  out += ",\"seb\":";
  AppendJsonString(out, WaveSpeedText(gas, separator));
  out += '}';
}

// The object of one Calculate on one line, with "line" when `line` is given.
void AppendOutcome(std::string& out, const TCalculateOutcome& outcome, const long long* line) {
  const TTerminalWindow& window = outcome.window;
  out += "{\"error\":";
  if (outcome.error) {
    AppendJsonString(out, *outcome.error);
  } else {
    out += "null";
  }
  if (outcome.exhaust) {
    AppendKey(out, "exhaust_gas");
    AppendExhaustGas(out, *outcome.exhaust, window.Separator());
  }
  if (line) {
    AppendKey(out, "line");
    out += std::to_string(*line);
  }
  AppendKey(out, "messages");
  out += '[';
  for (const std::string& message : window.Messages()) {
    if (&message != &window.Messages().front()) out += ',';
    AppendJsonString(out, message);
  }
  out += ']';
  AppendKey(out, "results");
  if (window.HasResults()) {
    out += '{';
    bool first = true;
    for (const std::size_t i : kResultKeys) {
      if (const std::optional<std::string>& text = window.ResultTextAt(i)) {
        AppendKey(out, kResultFields[i].name, first);
        AppendJsonString(out, *text);
        first = false;
      }
    }
    out += '}';
  } else {
    out += "null";
  }
  AppendKey(out, "state");
  AppendState(out, outcome.state);
  AppendKey(out, "warning");
  AppendBool(out, window.Warning());
  out += '}';
}

}  // namespace

std::string PlainResults(const TCalculateOutcome& outcome) {
  const TTerminalWindow& window = outcome.window;
  std::string out;
  for (const TChamberField& field : kChamberFields) {
    out +=
        PadRight(std::string(field.caption), 6) + PadRight(TextOf(window, field.field), 10) + std::string(kChamberUnit);
    // The rows whose labels the window marks.
    const bool marked = window.Warning() && (field.value == &TDesignResults::L3 || field.value == &TDesignResults::L);
    out += marked ? "  !\n" : "\n";
  }
  out += "\n" + PadRight("", 6) + PadRight(std::string(kCones[0].caption), 12) + std::string(kCones[1].caption) + "\n";
  for (const TConeField& field : kConeFields) {
    out += PadRight(std::string(field.caption), 6);
    for (const std::string_view name : field.fields) out += PadRight(TextOf(window, name), 12);
    out += std::string(field.unit) + "\n";
  }
  return out;
}

std::string JsonOutcome(const TCalculateOutcome& outcome) {
  // Qt indents the object that the lines write on one line.
  std::string line;
  AppendOutcome(line, outcome, nullptr);
  return QJsonDocument::fromJson(QByteArray::fromStdString(line)).toJson(QJsonDocument::Indented).toStdString();
}

void AppendJsonLine(std::string& out, const TCalculateOutcome& outcome, long long line) {
  AppendOutcome(out, outcome, &line);
  out += '\n';
}

void AppendUnreadableJsonLine(std::string& out, long long line, const std::string& error) {
  out += "{\"error\":";
  AppendJsonString(out, error);
  out += ",\"line\":" + std::to_string(line) + ",\"messages\":[],\"results\":null,\"state\":null,\"warning\":false}\n";
}

}  // namespace zelvanor
