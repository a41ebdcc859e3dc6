#pragma once

// The bends of --route, read in the drawing program alone so that a pipe is
// read once.

#include <optional>

#include "cli/command_line.h"

namespace zelvanor {

// Fills the request's route from its file; nothing, or the exit status
// after the message: a file error for a file that cannot be read, the usage
// status for text that is not a route.
std::optional<int> ReadRouteFile(TCommandLine& command);

}  // namespace zelvanor
