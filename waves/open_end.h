#pragma once

// An end of the duct open to a large space at rest (the atmosphere, or a
// reservoir), by the method of characteristics (Toro 2009, sec. 6.3;
// Benson, The Thermodynamics and Gas Dynamics of Internal-Combustion
// Engines, vol. 1, Clarendon 1982, ch. 10): the state on the end's face,
// from the state just inside it and the space's pressure and temperature.
// - subsonic outflow: the space's pressure, the inside's entropy and the
//   Riemann invariant that reaches the end from inside;
// - choked outflow: where that would be supersonic, the sonic state on the
//   same invariant and entropy;
// - supersonic outflow from inside: the inside state itself;
// - inflow, where the invariant would draw gas in: drawn isentropically from
//   the space's pressure and temperature as stagnation state, to the
//   pressure at which its speed meets the inside's wave relation (the
//   contact between the two gases at the end), at most sonic.

#include "waves/flow_state.h"

namespace zelvanor {

struct TOpenSpace {
  double pressure = 101325;     // Pa
  double temperature = 293.15;  // K
};

// `outward` is +1 for an end at the duct's right (larger x), -1 at its left.
TPrimitive OpenEndState(const TPrimitive& inside, double outward, const TOpenSpace& space, const TGas& gas);

}  // namespace zelvanor
