#pragma once

// The conversions the tests' own arithmetic makes: degrees to radians, and
// the calculator's long double millimetres to the double that drawings
// and readers use.

#include <numbers>

namespace zelvanor {

inline constexpr double kDegree = std::numbers::pi / 180;

inline double Mm(long double millimetres) { return static_cast<double>(millimetres); }

}  // namespace zelvanor
