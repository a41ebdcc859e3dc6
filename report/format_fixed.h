#pragma once

#include <string>

namespace zelvanor {

// The text of one report field: the value with `decimals` (1 or more)
// decimals after a point, rounded half away from zero, with spaces in front
// up to `width`; a longer text is written whole. Magnitudes of 2^120 and more
// are written in exponent form. A set sign bit always shows, so -0.04 at one
// decimal reads "-0.0".
std::string FormatFixed(long double value, int width, int decimals);

}  // namespace zelvanor
