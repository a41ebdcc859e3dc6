#pragma once

// JSON strings written straight into a line, byte for byte as Qt's JSON
// writer writes them.

#include <string>
#include <string_view>

namespace zelvanor {

// Appends `text` (UTF-8) quoted: `"` and `\` and the control characters
// escaped, every other character as it is. Bytes that form no character
// come out as Qt's conversion makes them.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace zelvanor
