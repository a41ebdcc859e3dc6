#include "cli/solve_answer.h"

#include <algorithm>
#include <charconv>

#include "cli/exit_codes.h"
#include "cli/swept_value.h"
#include "cli/terminal_window.h"
#include "engine/convert_inputs.h"
#include "engine/decimal_separator.h"
#include "engine/format_result_text.h"
#include "engine/input_fields.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"

namespace zelvanor {

namespace {

const TInputField& InputNamed(const std::string& name) {
  return *std::find_if(kInputFields.begin(), kInputFields.end(), [&](const TInputField& f) { return f.name == name; });
}

const TResultField& ResultNamed(const std::string& name) {
  return *std::find_if(kResultFields.begin(), kResultFields.end(),
                       [&](const TResultField& f) { return f.name == name; });
}

// Why no one value is printed, in the user's separator.
std::string Problem(const TSolveRequest& request, const TSolveOutcome& outcome, char32_t separator) {
  const auto text = [separator](long double value) { return FormatResultText(value, separator); };
  const std::string searched = request.input + " from " + text(outcome.range.low) + " to " + text(outcome.range.high);
  const std::string wanted = request.result + " = " + SolveTargetText(request, outcome, separator);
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

}  // namespace

std::string SolveTargetText(const TSolveRequest& request, const TSolveOutcome& outcome, char32_t separator) {
  return FormatResultText(outcome.goal.value_or(request.target), separator);
}

TSolveAnswer SolveRequested(const TCommandLine& command) {
  const TSolveRequest& request = *command.solve;
  TTerminalWindow window(command.separator);
  for (const auto& [name, text] : command.assignments) window.SetInputText(name, text);

  // The other inputs as the window would read them.
  TSolveAnswer answer;
  TDesignState given;
  ConvertInputs(window, given, command.separator);
  if (given.ParseFailed) {
    answer.messages = window.Messages();
    return answer;
  }

  const bool temperature = request.input == "egt";
  answer.outcome = SolveInput(given.inputs, InputNamed(temperature ? "seb" : request.input),
                              ResultNamed(request.result), request.target, command.separator);
  if (temperature) answer.outcome = AsTemperatures(answer.outcome, command.gas, command.separator);
  const TSolveOutcome& outcome = answer.outcome;
  if (outcome.solutions.size() != 1 || outcome.more || !outcome.depends) {
    answer.problem = Problem(request, outcome, command.separator);
  } else if (temperature) {
    answer.gas = GasAt(command, ParseInputNumber(answer.Text(), command.separator).value_or(0));
  }
  return answer;
}

int SolveStatus(const TSolveAnswer& answer) {
  const TSolveOutcome& outcome = answer.outcome;
  if (!answer.messages.empty() || !outcome.lowest) return kExitMessageShown;
  if (!outcome.depends || outcome.solutions.empty()) return kExitNotReached;
  return kExitSeveralSolutions;
}

}  // namespace zelvanor
