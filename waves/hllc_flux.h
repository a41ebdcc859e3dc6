#pragma once

// The HLLC approximate Riemann solver (Toro, Riemann Solvers and Numerical
// Methods for Fluid Dynamics, 3rd ed., Springer 2009, ch. 10), with the
// wave speed estimates of Davis (Toro 10.5.1): the flux across a face
// between two states.

#include <algorithm>
#include <cmath>

#include "waves/flow_state.h"

namespace zelvanor {

// Inline: it is called once per face and step, the scheme's inner loop.
inline TFlux HllcFlux(const TPrimitive& l, const TPrimitive& r, const TGas& gas) {
  const double g = gas.gamma;
  const double il = 1 / l.rho;
  const double ir = 1 / r.rho;
  const double al = std::sqrt(g * l.p * il);
  const double ar = std::sqrt(g * r.p * ir);
  const double sl = std::min(l.u - al, r.u - ar);
  const double sr = std::max(l.u + al, r.u + ar);
  const double el = l.p / (g - 1) + 0.5 * l.rho * l.u * l.u;
  const double er = r.p / (g - 1) + 0.5 * r.rho * r.u * r.u;
  if (sl >= 0) return {l.rho * l.u, l.rho * l.u * l.u + l.p, l.u * (el + l.p)};
  if (sr <= 0) return {r.rho * r.u, r.rho * r.u * r.u + r.p, r.u * (er + r.p)};
  const double ml = l.rho * (sl - l.u);
  const double mr = r.rho * (sr - r.u);
  // Toro (10.37): the speed of the contact.
  const double ss = (r.p - l.p + ml * l.u - mr * r.u) / (ml - mr);
  if (ss >= 0) {
    // Toro (10.38) and (10.39), left star state.
    const double factor = ml / (sl - ss);
    const double star_energy = factor * (el * il + (ss - l.u) * (ss + l.p / ml));
    return {l.rho * l.u + sl * (factor - l.rho), l.rho * l.u * l.u + l.p + sl * (factor * ss - l.rho * l.u),
            l.u * (el + l.p) + sl * (star_energy - el)};
  }
  const double factor = mr / (sr - ss);
  const double star_energy = factor * (er * ir + (ss - r.u) * (ss + r.p / mr));
  return {r.rho * r.u + sr * (factor - r.rho), r.rho * r.u * r.u + r.p + sr * (factor * ss - r.rho * r.u),
          r.u * (er + r.p) + sr * (star_energy - er)};
}

// The flux through a closed end, the state `inside` meeting its mirror
// image: no mass or energy, the pressure that the reflection sets up.
// `outward` is +1 when the wall lies to the right of the state, -1 to the left.
TFlux WallFlux(const TPrimitive& inside, double outward, const TGas& gas);

}  // namespace zelvanor
