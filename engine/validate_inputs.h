#pragma once

#include "engine/design_state.h"
#include "engine/window_operations.h"

namespace zelvanor {

// True when any stored input lies outside its allowed range.
bool InputsOutOfRange(const TDesignInputs& inputs);

// Recomputes OutOfRange and shows the range message when every text was read
// but some value is out of range.
void ValidateInputs(TWindowOperations& window, TDesignState& state);

}  // namespace zelvanor
