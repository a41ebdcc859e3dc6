#pragma once

#include <charconv>
#include <string>

namespace zelvanor {

// The shortest text that reads back to the same extended value.
inline std::string ShortestText(long double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace zelvanor
