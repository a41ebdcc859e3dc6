#pragma once

// The HLLC approximate Riemann solver (Toro, Riemann Solvers and Numerical
// Methods for Fluid Dynamics, 3rd ed., Springer 2009, ch. 10), with the
// wave speed estimates of Davis (Toro 10.5.1): the flux across a face
// between two states.

#include "waves/flow_state.h"

namespace zelvanor {

TFlux HllcFlux(const TPrimitive& left, const TPrimitive& right, const TGas& gas);

// The flux through a closed end, the state `inside` meeting its mirror
// image: no mass or energy, the pressure that the reflection sets up.
// `outward` is +1 when the wall lies to the right of the state, -1 to the left.
TFlux WallFlux(const TPrimitive& inside, double outward, const TGas& gas);

}  // namespace zelvanor
