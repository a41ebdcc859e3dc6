#pragma once

#include <string>

namespace zelvanor {

// The window's text of a result: general format with 15 significant digits,
// fixed notation for magnitudes from 0.0001 to below 10^15, exponent notation
// otherwise, with the given decimal separator and no thousands separator.
std::string FormatResultText(long double value, char32_t separator);

}  // namespace zelvanor
