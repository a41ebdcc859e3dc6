#include "cli/solve.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/calculate_output.h"
#include "cli/exit_codes.h"
#include "cli/swept_value.h"
#include "cli/terminal_window.h"
#include "cli/write_outputs.h"
#include "engine/calculate_command.h"
#include "engine/convert_inputs.h"
#include "engine/decimal_separator.h"
#include "engine/format_result_text.h"
#include "engine/input_fields.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"
#include "engine/solve_input.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

const TInputField& InputNamed(const std::string& name) {
  return *std::find_if(kInputFields.begin(), kInputFields.end(), [&](const TInputField& f) { return f.name == name; });
}

const TResultField& ResultNamed(const std::string& name) {
  return *std::find_if(kResultFields.begin(), kResultFields.end(),
                       [&](const TResultField& f) { return f.name == name; });
}

std::string TargetText(const TSolveRequest& request, const TSolveOutcome& outcome, char32_t separator) {
  return FormatResultText(outcome.goal.value_or(request.target), separator);
}

// The request and what was found, for the JSON output.
QJsonObject SolveJson(const TSolveRequest& request, const TSolveOutcome& outcome, const std::string& problem,
                      char32_t separator) {
  QJsonArray solutions;
  for (const TSolution& solution : outcome.solutions) solutions.append(ToQString(solution.text));
  QJsonObject json;
  json.insert("input", ToQString(request.input));
  json.insert("for", ToQString(request.result));
  json.insert("target", ToQString(TargetText(request, outcome, separator)));
  json.insert("solutions", solutions);
  if (!problem.empty()) json.insert("problem", ToQString(problem));
  return json;
}

std::string Indented(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// Why no one value is printed, in the user's separator.
std::string Problem(const TSolveRequest& request, const TSolveOutcome& outcome, char32_t separator) {
  const auto text = [separator](long double value) { return FormatResultText(value, separator); };
  const std::string searched = request.input + " from " + text(outcome.range.low) + " to " + text(outcome.range.high);
  const std::string wanted = request.result + " = " + TargetText(request, outcome, separator);
  if (!outcome.lowest) return "no " + searched + " makes a valid Calculate with the other inputs";
  if (!outcome.depends) {
    return request.result + " does not depend on " + request.input + ": it shows " + text(*outcome.lowest) +
           " for every " + searched;
  }
  if (outcome.solutions.empty()) {
    return "no " + searched + " gives " + wanted + ": " + request.result + " shows " + text(*outcome.lowest) + " to " +
           text(*outcome.highest) + " there";
  }
  // A result formed from rounded values can flicker across its target;
  // standard output lists every value, the message the first few.
  constexpr std::size_t kNamed = 10;
  std::string found;
  for (std::size_t i = 0; i < outcome.solutions.size() && i < kNamed; ++i) {
    found += (i == 0 ? "" : ", ") + outcome.solutions[i].text;
  }
  if (outcome.solutions.size() > kNamed) found += " and " + std::to_string(outcome.solutions.size() - kNamed) + " more";
  if (outcome.more) {
    return "more than " + std::to_string(outcome.solutions.size()) + " separated values of " + searched + " give " +
           wanted + ", which the result flickers across: " + found + "; the list stops at the " +
           std::to_string(outcome.solutions.size()) + "th";
  }
  return std::to_string(outcome.solutions.size()) + " separated values of " + searched + " give " + wanted + ": " +
         found;
}

// The temperature at which the gas carries the wave at `speed`.
long double CelsiusAt(long double speed, const TExhaustGas& gas) {
  return speed * speed / (gas.gamma * gas.gas_constant) - kZeroCelsius;
}

// The shortest text of a temperature whose seb, as --egt computes it, the
// window reads inside the stretch of seb that shows the target.
std::string TemperatureText(const TSolution& speeds, TExhaustGas gas, char32_t separator) {
  const long double middle = (CelsiusAt(speeds.low, gas) + CelsiusAt(speeds.high, gas)) / 2;
  std::string fallback;
  for (int digits = 1; digits <= 21; ++digits) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, middle, std::chars_format::general, digits);
    std::string text(buffer, written.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
      text.replace(point, 1, EncodeUtf8(separator));
    }
    const std::optional<long double> celsius = ParseInputNumber(text, separator);
    if (!celsius) continue;
    gas.celsius = *celsius;
    if (!ExhaustGasProblem(gas).empty()) continue;
    const std::optional<long double> speed = ParseInputNumber(WaveSpeedText(gas, separator), separator);
    if (speed && *speed >= speeds.low && *speed <= speeds.high) return text;
    if (fallback.empty()) fallback = text;
  }
  return fallback;
}

// The search over seb told as one over egt: the range and the stretches as
// temperatures, each with its text.
TSolveOutcome AsTemperatures(TSolveOutcome outcome, const TExhaustGas& gas, char32_t separator) {
  outcome.range.low = std::max(CelsiusAt(outcome.range.low, gas), -kZeroCelsius);
  outcome.range.high = CelsiusAt(outcome.range.high, gas);
  for (TSolution& solution : outcome.solutions) {
    solution.text = TemperatureText(solution, gas, separator);
    solution.low = CelsiusAt(solution.low, gas);
    solution.high = CelsiusAt(solution.high, gas);
  }
  return outcome;
}

int StatusOf(const TSolveOutcome& outcome) {
  if (!outcome.lowest) return kExitMessageShown;
  if (!outcome.depends || outcome.solutions.empty()) return kExitNotReached;
  return kExitSeveralSolutions;
}

}  // namespace

int RunSolve(const TCommandLine& command) {
  const TSolveRequest& request = *command.solve;
  TTerminalWindow window(command.separator);
  for (const auto& [name, text] : command.assignments) window.SetInputText(name, text);

  // The other inputs as the window would read them.
  TDesignState given;
  ConvertInputs(window, given, command.separator);
  if (given.ParseFailed) {
    for (const std::string& message : window.Messages()) std::fprintf(stderr, "%s\n", message.c_str());
    return kExitMessageShown;
  }

  const bool temperature = request.input == "egt";
  TSolveOutcome outcome = SolveInput(given.inputs, InputNamed(temperature ? "seb" : request.input),
                                     ResultNamed(request.result), request.target, command.separator);
  if (temperature) outcome = AsTemperatures(outcome, command.gas, command.separator);
  if (outcome.solutions.size() != 1 || outcome.more || !outcome.depends) {
    const std::string problem = Problem(request, outcome, command.separator);
    PrintFailure(problem);
    std::string out;
    if (command.json) {
      QJsonObject root;
      root.insert("solve", SolveJson(request, outcome, problem, command.separator));
      out = Indented(root);
    } else {
      for (const TSolution& solution : outcome.solutions) out += request.input + "=" + solution.text + "\n";
    }
    if (!WriteStandardOutput(out)) return kExitFileError;
    return StatusOf(outcome);
  }

  // The value found goes through the window's own reading and Calculate.
  const std::string& text = outcome.solutions.front().text;
  std::optional<TExhaustGas> gas;
  if (temperature) {
    gas = GasAt(command, ParseInputNumber(text, command.separator).value_or(0));
    window.SetInputText("seb", WaveSpeedText(*gas, command.separator));
  } else {
    window.SetInputText(request.input, text);
  }
  TDesignState state;
  CalculateCommand(window, state, command.separator);
  const TCalculateOutcome calculated{window, state, std::nullopt, gas ? &*gas : nullptr};
  std::string out;
  if (command.json) {
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(JsonOutcome(calculated))).object();
    root.insert("solve", SolveJson(request, outcome, "", command.separator));
    out = Indented(root);
  } else {
    out = request.input + "=" + text + "\n\n" + (gas ? ExhaustGasLine(*gas, command.separator) + "\n" : "") +
          PlainResults(calculated);
  }
  return WriteStandardOutput(out) ? kExitSuccess : kExitFileError;
}

}  // namespace zelvanor
