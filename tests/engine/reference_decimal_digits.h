#pragma once

// The 18 significant digits of an extended value by a road of its own: the
// standard library's exact conversion (std::to_chars), against which the
// engine's integer arithmetic is checked.

#include "engine/decimal_digits.h"

namespace zelvanor {

TDecimalDigits18 ReferenceDecimalDigits18(long double magnitude);

}  // namespace zelvanor
