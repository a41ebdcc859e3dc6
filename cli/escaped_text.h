#pragma once

// A text from a file, made safe to print on a terminal in one line: every
// control byte and NUL is shown as \xNN, so that a message neither stops at
// a NUL nor lets a carriage return write over the line.

#include <string>
#include <string_view>

namespace zelvanor {

std::string EscapedText(std::string_view text);

}  // namespace zelvanor
