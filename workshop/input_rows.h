#pragma once

// How the design dock labels the ten inputs, in the order of kInputFields.
// The captions are the workshop's own (English, translated); the texts,
// ranges and checks are the engine's.

#include <array>

#include "engine/input_fields.h"

namespace zelvanor {

struct TInputRow {
  const char* caption;  // "InputField" context
  const char* unit;     // "InputField" context
};

inline constexpr const char* kInputRowContext = "InputField";

const std::array<TInputRow, kInputFields.size()>& InputRows();

}  // namespace zelvanor
