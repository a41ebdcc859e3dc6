#pragma once

// Sine and cosine one at a time, with the engine's rule for arguments of
// magnitude 2^63 and more: the reference for SinCosExt.

#include <cmath>

namespace zelvanor {

inline long double ReferenceSin(long double x) { return std::fabs(x) >= 0x1p63L ? 0.0L : std::sin(x); }

inline long double ReferenceCos(long double x) { return std::fabs(x) >= 0x1p63L ? 0.0L : std::cos(x); }

}  // namespace zelvanor
