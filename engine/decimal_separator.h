#pragma once

// The decimal separator is one character of the user's regional settings.
// Texts are UTF-8, so the separator travels as a code point.

#include <string>
#include <string_view>

namespace zelvanor {

// The separator for a regional setting's decimal symbol (UTF-8): the symbol
// itself when it is exactly one character, otherwise a point.
char32_t DecimalSeparatorFromSetting(std::string_view symbol);

// One character in UTF-8, kept without allocating.
struct TUtf8Char {
  char bytes[4];
  unsigned char size;
  std::string_view View() const { return {bytes, size}; }
};

TUtf8Char EncodeChar(char32_t code_point);

inline std::string EncodeUtf8(char32_t code_point) { return std::string(EncodeChar(code_point).View()); }

}  // namespace zelvanor
