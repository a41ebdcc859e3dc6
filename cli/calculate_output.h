#pragma once

// What one Calculate from the command line produced, and its two printed
// forms: the window's grouping for people, JSON for programs.

#include <optional>
#include <string>

#include "cli/terminal_window.h"
#include "engine/design_state.h"

namespace zelvanor {

struct TCalculateOutcome {
  const TTerminalWindow& window;
  const TDesignState& state;
  std::optional<std::string> error;  // the error box's text after a fault
};

// The 25 results with captions and units: the chamber column, then the cone
// table. Rows whose labels turned yellow are marked.
std::string PlainResults(const TCalculateOutcome& outcome);

std::string JsonOutcome(const TCalculateOutcome& outcome);

}  // namespace zelvanor
