#include "cli/json_string.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

// The length of the UTF-8 sequence at `text[i]` when it is a whole
// character (no overlong form, no surrogate, nothing above U+10FFFF), else 0.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const auto continuation = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0) == 0x80; };
  const unsigned char lead = byte(i);
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continuation(i + 1) || !continuation(i + 2)) return 0;
    if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;
    if (lead == 0xED && byte(i + 1) >= 0xA0) return 0;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
    if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;
    if (lead == 0xF4 && byte(i + 1) >= 0x90) return 0;
    return 4;
  }
  return 0;
}

// A text that is not UTF-8 throughout goes the way it always went: through
// QString and Qt's writer, inside an array whose brackets are cut off.
void AppendThroughQt(std::string& out, std::string_view text) {
  const QByteArray json = QJsonDocument(QJsonArray{ToQString(text)}).toJson(QJsonDocument::Compact);
  out.append(json.constData() + 1, static_cast<std::size_t>(json.size()) - 2);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Qt's conversion drops a leading byte order mark.
  if (text.starts_with("\xEF\xBB\xBF")) {
    AppendThroughQt(out, text);
    return;
  }
  const std::size_t start = out.size();
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = CharacterLength(text, i);
      if (length == 0) {
        out.resize(start);
        AppendThroughQt(out, text);
        return;
      }
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    ++i;
    if (c >= 0x20 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
      continue;
    }
    out += '\\';
    switch (c) {
      case '"':
      case '\\':
        out += static_cast<char>(c);
        break;
      case '\b':
        out += 'b';
        break;
      case '\f':
        out += 'f';
        break;
      case '\n':
        out += 'n';
        break;
      case '\r':
        out += 'r';
        break;
      case '\t':
        out += 't';
        break;
      default:
        out += "u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out += '"';
}

}  // namespace zelvanor
