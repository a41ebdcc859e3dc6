#pragma once

// A run that calculates: the Calculate from the given input texts, its
// results printed, then the report and the drawings that were asked for.

#include "cli/command_line.h"

namespace zelvanor {

// The exit status: 0 for a valid Calculate whose outputs were all written,
// else the status of the first thing that went wrong (cli/exit_codes.h).
int RunCalculate(const TCommandLine& command);

}  // namespace zelvanor
