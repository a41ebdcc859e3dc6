#pragma once

#include "engine/design_state.h"
#include "engine/window_operations.h"

namespace zelvanor {

// The Calculate command: converts and checks the ten input texts, computes
// the chamber and both cone patterns, zeroes (after invalid input) and rounds
// the results, shows them, alternates their colour and marks a negative belly
// length.
//
// An arithmetic fault of the computation leaves it as an EMathError: the
// command ends there, with the results computed before the fault stored
// unrounded and nothing shown. Unreadable or out-of-range input is reported
// through ShowInformation and does not stop it.
void CalculateCommand(TWindowOperations& window, TDesignState& state, char32_t separator);

}  // namespace zelvanor
