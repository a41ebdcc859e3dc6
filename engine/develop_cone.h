#pragma once

#include "engine/design_state.h"

namespace zelvanor {

// Unrolls one cone (wide-rim diameter in mm, half-cone angle in radians, axial
// length in mm) into its flat pattern, writing t, a, ..., g in that order. An
// arithmetic fault ends it at the faulting operation.
void DevelopCone(long double diameter, long double alpha, long double length, TConePattern& out);

}  // namespace zelvanor
