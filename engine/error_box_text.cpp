#include "engine/error_box_text.h"

namespace zelvanor {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Messages are UTF-8. The last byte of a non-ASCII character is a
  // continuation byte (0x80 or more), and every non-ASCII character has a
  // code above 0x80 in code page 1250 (or becomes "?" there), so the unsigned
  // last byte sorts against "." exactly as the code page's character would.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

}  // namespace zelvanor
