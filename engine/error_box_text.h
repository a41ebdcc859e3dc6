#pragma once

#include <string>
#include <string_view>

namespace zelvanor {

// The text the error box shows for an exception's message: the message, and
// a full stop after it when its last character sorts after "." in the
// single-byte code page. So letters, digits, ":" and "?" get one; ".", ")",
// "!", ",", "-" and a space do not; an empty message stays empty.
std::string ErrorBoxText(std::string_view message);

}  // namespace zelvanor
