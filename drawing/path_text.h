#pragma once

// File names are bytes; Qt keeps text. A name that is not UTF-8 would lose
// its odd bytes in a QString, so a path travels through the drawing calls
// in a text that keeps every byte: valid UTF-8 as its characters, any other
// byte b as the lone surrogate U+DC00 + b, which no UTF-8 text contains.

#include <QString>

#include <string>
#include <string_view>

namespace zelvanor {

QString PathText(std::string_view bytes);
// The bytes back, exactly as PathText got them. A lone surrogate that
// PathText never makes becomes U+FFFD.
std::string PathBytes(const QString& text);

}  // namespace zelvanor
