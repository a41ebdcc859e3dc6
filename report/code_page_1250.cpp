#include "report/code_page_1250.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace zelvanor {

namespace {

constexpr std::array<std::pair<std::string_view, char>, 6> kLetters{{
    {"\xC3\xA1", '\xE1'},  // á
    {"\xC3\xA9", '\xE9'},  // é
    {"\xC3\x89", '\xC9'},  // É
    {"\xC3\xB6", '\xF6'},  // ö
    {"\xC5\x91", '\xF5'},  // ő
    {"\xC3\xBA", '\xFA'},  // ú
}};

}  // namespace

std::string Cp1250FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    bool mapped = false;
    for (const auto& [sequence, byte] : kLetters) {
      if (utf8.substr(i, sequence.size()) == sequence) {
        out += byte;
        i += sequence.size();
        mapped = true;
        break;
      }
    }
    if (!mapped) {
      throw std::invalid_argument("no code page 1250 letter of the report in \"" + std::string(utf8) + "\"");
    }
  }
  return out;
}

std::string_view Utf8OfCp1250(char byte) {
  for (const auto& [sequence, code] : kLetters) {
    if (code == byte) return sequence;
  }
  return {};
}

}  // namespace zelvanor
