#pragma once

#include "engine/design_state.h"
#include "engine/window_operations.h"

namespace zelvanor {

// Reads and converts the ten input texts in order, storing each value as soon
// as it is converted. The first text that cannot be read stops the conversion,
// shows the conversion message and sets ParseFailed; otherwise ParseFailed
// is cleared.
void ConvertInputs(TWindowOperations& window, TDesignState& state, char32_t separator);

}  // namespace zelvanor
