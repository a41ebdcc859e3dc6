#pragma once

// Dimensions as every piece prints them, in the units asked for: the
// geometry stays in millimetres, only the printed figures change.

#include <string>

#include "parts/workshop_options.h"

namespace zelvanor {

inline constexpr double kMmPerInch = 25.4;

// The figure of a length in the units, and the decimals it is printed with:
// a tenth of a millimetre, a thousandth of an inch.
// A double length divides in double, an extended one in extended.
double InUnits(double mm, TUnits units);
long double InUnits(long double mm, TUnits units);
int UnitDecimals(TUnits units);
const char* UnitName(TUnits units);  // "mm", "in"

// The report's digits of the figure: "123.4" or "4.858".
std::string LengthFigure(double mm, TUnits units);
// "123.4 mm" or "4.858 in".
std::string LengthText(double mm, TUnits units);
// An area, mm² in, in square units out: "1234.5" or "1.914".
std::string AreaFigure(double mm2, TUnits units);

// A size in a message, always in millimetres: "1000.0 x 500.0 mm", or the
// shortest text of a size too large for tenths to be short (MessageNumber).
std::string SizeText(double width, double height);

}  // namespace zelvanor
