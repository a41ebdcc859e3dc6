#pragma once

// What one Calculate from the command line produced, and its two printed
// forms: the window's grouping for people, JSON for programs.

#include <optional>
#include <string>

#include "cli/exhaust_temperature.h"
#include "cli/terminal_window.h"
#include "engine/design_state.h"

namespace zelvanor {

struct TCalculateOutcome {
  const TTerminalWindow& window;
  const TDesignState& state;
  std::optional<std::string> error;      // the error box's text after a fault
  const TExhaustGas* exhaust = nullptr;  // where seb came from, when from a temperature
};

// The 25 results with captions and units: the chamber column, then the cone
// table. Rows whose labels turned yellow are marked.
std::string PlainResults(const TCalculateOutcome& outcome);

std::string JsonOutcome(const TCalculateOutcome& outcome);

// Appends the same object on one line, after "line": the number of the
// line of the batch it was read from.
void AppendJsonLine(std::string& out, const TCalculateOutcome& outcome, long long line);

// Appends the line of a batch that could not be read: its problem as the
// error, no results and no state.
void AppendUnreadableJsonLine(std::string& out, long long line, const std::string& error);

}  // namespace zelvanor
