#pragma once

// The texts the programs write, taken apart as the tests read them.

#include <string>
#include <vector>

namespace zelvanor {

// The lines of a text without their '\n'; a last line without one counts,
// an empty text has none.
std::vector<std::string> TextLines(const std::string& text);

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace zelvanor
