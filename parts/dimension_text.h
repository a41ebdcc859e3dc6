#pragma once

// Dimensions as every piece prints them, in the units asked for: the
// geometry stays in millimetres, only the printed figures change.

#include <string>

#include "parts/workshop_options.h"

namespace zelvanor {

inline constexpr double kMmPerInch = 25.4;

// The figure of a length in the units, and the decimals it is printed with:
// a tenth of a millimetre, a thousandth of an inch.
double InUnits(double mm, TUnits units);
int UnitDecimals(TUnits units);
const char* UnitName(TUnits units);  // "mm", "in"

// "123.4 mm" or "4.858 in".
std::string LengthText(double mm, TUnits units);

}  // namespace zelvanor
