#include "cli/calculate_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>

#include "cli/shortest_text.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"

namespace {

constexpr std::size_t kChamberRows = 9;
constexpr std::size_t kConeRows = 8;

// Pads by characters, not bytes: captions and texts are UTF-8.
std::string PadRight(const std::string& text, std::size_t width) {
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

std::string TextOf(const TerminalWindow& window, std::string_view field) {
  const auto found = window.ResultTexts().find(field);
  return found == window.ResultTexts().end() ? std::string() : found->second;
}

QJsonValue Text(const std::string& text) { return ToQString(text); }
QJsonValue Number(long double value) { return Text(ShortestText(value)); }

QJsonObject ConeJson(const TConePattern& p) {
  return {{"t", Number(p.t)}, {"a", Number(p.a)}, {"b", Number(p.b)}, {"c", Number(p.c)},
          {"d", Number(p.d)}, {"e", Number(p.e)}, {"f", Number(p.f)}, {"g", Number(p.g)}};
}

QJsonObject StateJson(const TDesignState& state) {
  QJsonObject inputs;
  for (const TInputField& field : kInputFields) {
    inputs.insert(ToQString(field.name),
                  Number(state.inputs.*field.value));
  }
  const TDesignResults& r = state.results;
  QJsonObject results{{"Lr", Number(r.Lr)}, {"D3", Number(r.D3)}, {"D5", Number(r.D5)}, {"L1", Number(r.L1)},
                      {"L2", Number(r.L2)}, {"L3", Number(r.L3)}, {"L4", Number(r.L4)}, {"L5", Number(r.L5)},
                      {"L", Number(r.L)},   {"diffuzor", ConeJson(r.diffuzor)},     {"konfuzor", ConeJson(r.konfuzor)}};
  return {{"inputs", inputs},
          {"results", results},
          {"ParseFailed", state.ParseFailed},
          {"OutOfRange", state.OutOfRange}};
}

}  // namespace

std::string PlainResults(const TCalculateOutcome& outcome) {
  const TerminalWindow& window = outcome.window;
  std::string out;
  for (std::size_t i = 0; i < kChamberRows; ++i) {
    const TResultField& field = kResultFields[i];
    out += PadRight(std::string(field.caption), 6) + PadRight(TextOf(window, field.name), 10) +
           std::string(field.unit);
    const bool marked = window.Warning() && (field.name == "el3" || field.name == "el");
    out += marked ? "  !\n" : "\n";
  }
  out += "\n" + PadRight("", 6) + PadRight("Diffúzor", 12) + "Konfúzor\n";
  for (std::size_t row = 0; row < kConeRows; ++row) {
    const TResultField& diffuser = kResultFields[kChamberRows + row];
    const TResultField& konfuzor = kResultFields[kChamberRows + kConeRows + row];
    out += PadRight(std::string(diffuser.caption), 6) + PadRight(TextOf(window, diffuser.name), 12) +
           PadRight(TextOf(window, konfuzor.name), 12) + std::string(diffuser.unit) + "\n";
  }
  return out;
}

std::string JsonOutcome(const TCalculateOutcome& outcome) {
  QJsonArray messages;
  for (const std::string& message : outcome.window.Messages()) messages.append(Text(message));
  QJsonValue results = QJsonValue::Null;
  if (!outcome.window.ResultTexts().empty()) {
    QJsonObject texts;
    for (const auto& [field, text] : outcome.window.ResultTexts()) texts.insert(ToQString(field), Text(text));
    results = texts;
  }
  const QJsonObject root{{"messages", messages},
                         {"error", outcome.error ? Text(*outcome.error) : QJsonValue(QJsonValue::Null)},
                         {"results", results},
                         {"warning", outcome.window.Warning()},
                         {"state", StateJson(outcome.state)}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}
