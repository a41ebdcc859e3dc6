#include "tests/engine/reference_decimal_digits.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace zelvanor {

TDecimalDigits18 ReferenceDecimalDigits18(long double magnitude) {
  // "d.ddddddddddddddddde+X": 18 digits, to nearest with ties to even.
  char buffer[64];
  const std::to_chars_result end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
  const std::string text(buffer, end.ptr);
  const std::string digits = text.substr(0, 1) + text.substr(2, 17);
  const int exponent = std::stoi(text.substr(text.find('e') + 1));
  return {std::stoull(digits), exponent + 1};
}

}  // namespace zelvanor
