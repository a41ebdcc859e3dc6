#pragma once

#include <string>

#include "engine/input_fields.h"

namespace zelvanor {

// A field's default text written with `separator` in place of the decimal
// comma the window's table holds: "2,5" reads "2.5" where a point is the
// separator, so the defaults read as numbers in every locale.
std::string DefaultInputText(const TInputField& field, char32_t separator);

}  // namespace zelvanor
