#pragma once

// Numbers in the waves' files, plots and lines: the same text in every
// locale of the process, so that a CSV reads back with a point wherever it
// was written. Fixed decimals come from engine/number_text.h's ExactFixed.

#include <string>

namespace zelvanor {

// `decimals` after the point with the sign always shown, as printf's
// "%+.*f" has it: 1.25 at one decimal is "+1.2", -0.0 is "-0.0".
std::string SignedFixed(double value, int decimals);

// `digits` significant digits, fixed or with an exponent as printf's
// "%.*g" chooses, trailing zeros dropped.
std::string Significant(double value, int digits);

}  // namespace zelvanor
