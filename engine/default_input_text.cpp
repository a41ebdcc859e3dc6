#include "engine/default_input_text.h"

#include "engine/decimal_separator.h"

namespace zelvanor {

std::string DefaultInputText(const TInputField& field, char32_t separator) {
  const TUtf8Char written = EncodeChar(separator);
  std::string text;
  for (const char c : field.default_text) {
    if (c == ',') {
      text += written.View();
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace zelvanor
