#pragma once

// One design's result line, as --batch and --sweep write it: a CSV line
// under DesignLinesHeader, or a JSON object on a line of its own.

#include <string>

#include "cli/exhaust_temperature.h"
#include "cli/terminal_window.h"
#include "engine/design_state.h"

namespace zelvanor {

// The window and the state that one design starts from.
struct TDesign {
  TTerminalWindow window;
  TDesignState state;
};

// The header line of the CSV.
std::string DesignLinesHeader();

// Runs the Calculate of `design` as the window does and appends its line,
// numbered `line`, to `out`: CSV, or with `json` a JSON line; the design's
// status (cli/exit_codes.h). `exhaust`, when given, is where its seb came
// from.
int AppendDesignLine(std::string& out, TDesign& design, long long line, bool json, char32_t separator,
                     const TExhaustGas* exhaust = nullptr);

}  // namespace zelvanor
