#include "cli/solve.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/calculate_output.h"
#include "cli/exit_codes.h"
#include "cli/terminal_window.h"
#include "cli/write_outputs.h"
#include "engine/calculate_command.h"
#include "engine/convert_inputs.h"
#include "engine/format_result_text.h"
#include "engine/input_fields.h"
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

  const TSolveOutcome outcome = SolveInput(given.inputs, InputNamed(request.input), ResultNamed(request.result),
                                           request.target, command.separator);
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
  window.SetInputText(request.input, text);
  TDesignState state;
  CalculateCommand(window, state, command.separator);
  const TCalculateOutcome calculated{window, state, std::nullopt};
  std::string out;
  if (command.json) {
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(JsonOutcome(calculated))).object();
    root.insert("solve", SolveJson(request, outcome, "", command.separator));
    out = Indented(root);
  } else {
    out = request.input + "=" + text + "\n\n" + PlainResults(calculated);
  }
  return WriteStandardOutput(out) ? kExitSuccess : kExitFileError;
}

}  // namespace zelvanor
