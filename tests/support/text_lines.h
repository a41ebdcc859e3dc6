#pragma once

#include <string>
#include <vector>

namespace zelvanor {

// The lines of a text without their '\n'; a last line without one counts,
// an empty text has none.
std::vector<std::string> TextLines(const std::string& text);

}  // namespace zelvanor
