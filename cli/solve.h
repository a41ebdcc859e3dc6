#pragma once

// A run that solves for one input (--solve NAME --for RESULT=VALUE): the
// value found, printed as NAME=TEXT, then the Calculate at that value as a
// plain run prints it.

#include "cli/command_line.h"

namespace zelvanor {

// Exit status 0 with one value found and its Calculate printed; 1 when an
// input text cannot be read or no value of NAME makes a valid Calculate
// with the other inputs; kExitNotReached or kExitSeveralSolutions
// (cli/exit_codes.h) otherwise.
int RunSolve(const TCommandLine& command);

}  // namespace zelvanor
