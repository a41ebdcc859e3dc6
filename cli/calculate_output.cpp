#include "cli/calculate_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>

#include "engine/chamber_fields.h"
#include "engine/cone_fields.h"
#include "engine/input_fields.h"
#include "engine/number_text.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"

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

QJsonValue Text(const std::string& text) { return ToQString(text); }
QJsonValue Number(long double value) { return Text(ShortestText(value)); }

QJsonObject ConeJson(const TConePattern& p) {
  QJsonObject cone;
  for (const TConeField& field : kConeFields) {
    cone.insert(ToQString(LetterOf(field)), Number(p.*field.value));
  }
  return cone;
}

QJsonObject StateJson(const TDesignState& state) {
  QJsonObject inputs;
  for (const TInputField& field : kInputFields) {
    inputs.insert(ToQString(field.name), Number(state.inputs.*field.value));
  }
  QJsonObject results;
  for (const TChamberField& field : kChamberFields) {
    results.insert(ToQString(field.symbol), Number(state.results.*field.value));
  }
  for (const TCone& cone : kCones) {
    results.insert(ToQString(cone.member), ConeJson(state.results.*cone.pattern));
  }
  return {
      {"inputs", inputs}, {"results", results}, {"ParseFailed", state.ParseFailed}, {"OutOfRange", state.OutOfRange}};
}

QJsonObject ExhaustGasJson(const TExhaustGas& gas, char32_t separator) {
  return {{"formula", "seb = sqrt(gamma * R * T), T = celsius + 273.15 K"},
          {"celsius", Number(gas.celsius)},
          {"kelvin", Number(Kelvin(gas))},
          {"gamma", Number(gas.gamma)},
          {"R", Number(gas.gas_constant)},
          {"seb", Text(WaveSpeedText(gas, separator))}};
}

QJsonObject OutcomeJson(const TCalculateOutcome& outcome) {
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
                   {"state", StateJson(outcome.state)}};
  if (outcome.exhaust) root.insert("exhaust_gas", ExhaustGasJson(*outcome.exhaust, outcome.window.Separator()));
  return root;
}

std::string OneLine(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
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
  return QJsonDocument(OutcomeJson(outcome)).toJson(QJsonDocument::Indented).toStdString();
}

std::string JsonLine(const TCalculateOutcome& outcome, long long line) {
  QJsonObject object = OutcomeJson(outcome);
  object.insert("line", static_cast<qint64>(line));
  return OneLine(object);
}

std::string UnreadableJsonLine(long long line, const std::string& error) {
  return OneLine({{"line", static_cast<qint64>(line)},
                  {"messages", QJsonArray()},
                  {"error", Text(error)},
                  {"results", QJsonValue::Null},
                  {"warning", false},
                  {"state", QJsonValue::Null}});
}

}  // namespace zelvanor
