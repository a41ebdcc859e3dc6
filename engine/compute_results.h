#pragma once

#include "engine/design_state.h"

namespace zelvanor {

// The chamber and both cone patterns from the inputs, unrounded, as the
// Calculate command computes them; L is left alone. An arithmetic fault ends
// it at the faulting operation.
void ComputeResults(const TDesignInputs& inputs, TDesignResults& results);

}  // namespace zelvanor
