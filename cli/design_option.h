#pragma once

// --design FILE: the design that the workshop window saved, in place of the
// input texts and the options that shape the drawn parts. Its options are
// checked as the same options given on the command line are, so that a
// file edited by hand cannot draw what the command line would refuse.

#include <optional>

#include "cli/command_line.h"

namespace zelvanor {

// Reads the file into the command's input texts, workshop options, paper
// and route; nothing without --design. The exit status after the message
// why the file was not taken, or nothing when it was.
std::optional<int> ReadDesignOption(TCommandLine& command);

}  // namespace zelvanor
