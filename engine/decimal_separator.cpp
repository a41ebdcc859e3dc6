#include "engine/decimal_separator.h"

namespace zelvanor {

namespace {

// Length of the UTF-8 sequence that starts with this byte, 0 when it cannot
// start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

}  // namespace

char32_t DecimalSeparatorFromSetting(std::string_view symbol) {
  if (symbol.empty()) return U'.';
  const auto lead = static_cast<unsigned char>(symbol[0]);
  const int length = SequenceLength(lead);
  if (length == 0 || static_cast<std::size_t>(length) != symbol.size()) return U'.';
  if (length == 1) return lead;
  char32_t code_point = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(symbol[i]);
    if ((next & 0xC0) != 0x80) return U'.';
    code_point = (code_point << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not characters.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallest[length] || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return U'.';
  }
  return code_point;
}

TUtf8Char EncodeChar(char32_t c) {
  TUtf8Char out{};
  auto put = [&out](unsigned value) { out.bytes[out.size++] = static_cast<char>(value); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace zelvanor
