#pragma once

// The design the parts are cut from: the results as the engine computes them
// from the inputs, before they are rounded to the tenths the window and the
// report show. A tenth is a fifth of a millimetre round a small steep cone's
// end, which a builder rolling it up would find; the labels still print the
// tenths.

#include "engine/design_state.h"

namespace zelvanor {

// The state's results recomputed from its inputs, unrounded. A state whose
// Calculate showed a message holds zeroed results and no design to develop:
// those are given as they are, for the parts to refuse. Raises
// EDrawingError when the inputs meet an arithmetic fault.
TDesignResults ExactResults(const TDesignState& state);

}  // namespace zelvanor
