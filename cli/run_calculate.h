#pragma once

// A run that calculates: the Calculate from the given input texts, its
// results printed, then the report and the drawings that were asked for,
// put in place together once every one of them is ready.

#include "cli/command_line.h"
#include "engine/design_state.h"

namespace zelvanor {

// Prepares the drawings of a valid design among `outputs`; 0, or the
// status of the refusal or file error after the message why.
using TDrawingWriter = int (*)(const TDrawingRequest& request, const TDesignState& state, TPreparedOutputs& outputs);

// The exit status: 0 for a valid Calculate whose outputs were all written,
// else the status of the first thing that went wrong (cli/exit_codes.h).
// `write_drawings` is called only when the command asks for a drawing, so a
// program that hands every such command over may pass nullptr.
int RunCalculate(const TCommandLine& command, TDrawingWriter write_drawings);

}  // namespace zelvanor
