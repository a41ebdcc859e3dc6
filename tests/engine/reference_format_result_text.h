#pragma once

// The window's result text by the general digit rule alone, written plainly
// with strings: the reference for FormatResultText and its shortcut for
// whole tenths.

#include <string>

namespace zelvanor {

std::string ReferenceResultText(long double value, char32_t separator);

}  // namespace zelvanor
