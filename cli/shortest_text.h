#pragma once

#include <string>

namespace zelvanor {

// Room for the longest text WriteShortestText writes.
inline constexpr int kShortestTextSize = 64;

// Writes the shortest text that reads back to the same extended value, as
// std::to_chars writes it (fixed or exponent notation, whichever is
// shorter, fixed on a tie), from `out`; returns its end.
char* WriteShortestText(long double value, char* out);

inline std::string ShortestText(long double value) {
  char buffer[kShortestTextSize];
  return std::string(buffer, WriteShortestText(value, buffer));
}

}  // namespace zelvanor
