#include "waves/number_format.h"

#include <charconv>
#include <cmath>

#include "engine/number_text.h"

namespace zelvanor {

std::string SignedFixed(double value, int decimals) {
  std::string text = ExactFixed(value, decimals);
  if (!std::signbit(value)) text.insert(text.begin(), '+');
  return text;
}

std::string Significant(double value, int digits) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

}  // namespace zelvanor
