#include "drawing/path_text.h"

#include <cstddef>
#include <cstdint>

namespace zelvanor {

namespace {

constexpr char16_t kByteSurrogates = 0xDC00;

// The code point of the well-formed UTF-8 sequence at `at`, and its length;
// length 0 when the bytes there are not one.
struct TDecoded {
  char32_t code = 0;
  std::size_t length = 0;
};

TDecoded DecodeAt(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
  const std::uint8_t first = byte(0);
  std::size_t length;
  char32_t code;
  char32_t least;
  if (first < 0x80) return {first, 1};
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, code = first & 0x1F, least = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, code = first & 0x0F, least = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, code = first & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (at + length > bytes.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {};
  return {code, length};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

QString PathText(std::string_view bytes) {
  QString text;
  for (std::size_t at = 0; at < bytes.size();) {
    const TDecoded decoded = DecodeAt(bytes, at);
    if (decoded.length == 0) {
      text += QChar(static_cast<char16_t>(kByteSurrogates + static_cast<std::uint8_t>(bytes[at])));
      ++at;
      continue;
    }
    const char32_t code = decoded.code;
    text += QString::fromUcs4(&code, 1);
    at += decoded.length;
  }
  return text;
}

std::string PathBytes(const QString& text) {
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
      ++i;
    } else if (unit >= kByteSurrogates + 0x80 && unit <= kByteSurrogates + 0xFF) {
      bytes += static_cast<char>(unit - kByteSurrogates);
    } else if (QChar::isSurrogate(unit)) {
      AppendUtf8(bytes, 0xFFFD);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

}  // namespace zelvanor
