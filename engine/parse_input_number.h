#pragma once

#include <optional>
#include <string_view>

namespace zelvanor {

// Reads one input text: spaces, an optional sign, digits with an optional
// decimal separator, an optional exponent, spaces. Empty when the text is not
// such a number or its value leaves the extended range.
std::optional<long double> ParseInputNumber(std::string_view text, char32_t separator);

}  // namespace zelvanor
