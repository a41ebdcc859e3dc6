#pragma once

#include "engine/design_state.h"

namespace zelvanor {

// The half-cone angles in radians, handed on to the cone patterns.
struct TConeAngles {
  long double diffuzor = 0;  // alpha d
  long double konfuzor = 0;  // alpha k
};

// Writes Lr, D3, D5, L1, L2, L4, L3 and L5 (in that order, unrounded) from the
// stored inputs. An arithmetic fault ends it at the faulting operation; the
// fields written before it keep their new values.
TConeAngles ComputeChamber(const TDesignInputs& in, TDesignResults& out);

}  // namespace zelvanor
