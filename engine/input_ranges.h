#pragma once

// The range each input must lie in for a valid Calculate, bounds included.

#include "engine/design_state.h"
#include "engine/input_fields.h"

namespace zelvanor {

struct TInputRange {
  long double low;
  long double high;
};

// The range of `field` with the other inputs as they stand: the tailpipe
// factor must stay 0.1 below the belly factor.
TInputRange InputRange(const TInputField& field, const TDesignInputs& inputs);

}  // namespace zelvanor
