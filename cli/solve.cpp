#include "cli/solve.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string>

#include "cli/calculate_output.h"
#include "cli/exit_codes.h"
#include "cli/solve_answer.h"
#include "cli/terminal_window.h"
#include "cli/write_outputs.h"
#include "engine/calculate_command.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

// The request and what was found, for the JSON output.
QJsonObject SolveJson(const TSolveRequest& request, const TSolveOutcome& outcome, const std::string& problem,
                      char32_t separator) {
  QJsonArray solutions;
  for (const TSolution& solution : outcome.solutions) solutions.append(ToQString(solution.text));
  QJsonObject json;
  json.insert("input", ToQString(request.input));
  json.insert("for", ToQString(request.result));
  json.insert("target", ToQString(SolveTargetText(request, outcome, separator)));
  json.insert("solutions", solutions);
  if (!problem.empty()) json.insert("problem", ToQString(problem));
  return json;
}

std::string Indented(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

int RunSolve(const TCommandLine& command) {
  const TSolveRequest& request = *command.solve;
  const TSolveAnswer answer = SolveRequested(command);
  if (!answer.messages.empty()) {
    for (const std::string& message : answer.messages) std::fprintf(stderr, "%s\n", message.c_str());
    return kExitMessageShown;
  }
  const TSolveOutcome& outcome = answer.outcome;
  if (!answer.Found()) {
    PrintFailure(answer.problem);
    std::string out;
    if (command.json) {
      QJsonObject root;
      root.insert("solve", SolveJson(request, outcome, answer.problem, command.separator));
      out = Indented(root);
    } else {
      for (const TSolution& solution : outcome.solutions) out += request.input + "=" + solution.text + "\n";
    }
    if (!WriteStandardOutput(out)) return kExitFileError;
    return SolveStatus(answer);
  }

  // The value found goes through the window's own reading and Calculate.
  const std::string& text = answer.Text();
  TTerminalWindow window(command.separator);
  for (const auto& [name, given] : command.assignments) window.SetInputText(name, given);
  const std::optional<TExhaustGas>& gas = answer.gas;
  if (gas) {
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
