#pragma once

// The search of --solve NAME --for RESULT=VALUE, apart from what prints it:
// the other inputs read as the window reads them, the values of NAME that
// make RESULT show VALUE, and why there is not exactly one. The command
// line's run and the workshop's Explore view both solve through this.

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/exhaust_temperature.h"
#include "engine/solve_input.h"

namespace zelvanor {

struct TSolveAnswer {
  // The window's messages about the other inputs' texts; nothing is
  // searched when there are any.
  std::vector<std::string> messages;
  TSolveOutcome outcome;  // for egt, told as temperatures
  // Why no one value is the answer, in the user's separator; empty when one is.
  std::string problem;
  // With one answer for egt: the gas at that temperature.
  std::optional<TExhaustGas> gas;

  bool Found() const { return messages.empty() && problem.empty(); }
  // The one value found, as the window reads it.
  const std::string& Text() const { return outcome.solutions.front().text; }
};

// Solves the command's request with its other inputs.
TSolveAnswer SolveRequested(const TCommandLine& command);

// The exit status of an answer not found: kExitMessageShown, kExitNotReached
// or kExitSeveralSolutions (cli/exit_codes.h).
int SolveStatus(const TSolveAnswer& answer);

// The target as the answer met it: rounded to tenths when it could be.
std::string SolveTargetText(const TSolveRequest& request, const TSolveOutcome& outcome, char32_t separator);

}  // namespace zelvanor
