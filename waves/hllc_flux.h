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
// Every case computes the same few values and picks among them, so that
// the loop over the faces has no branch to mispredict and runs several
// faces at once; the values not picked are never used, whatever they are.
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
  const double ml = l.rho * (sl - l.u);
  const double mr = r.rho * (sr - r.u);
  // Toro (10.37): the speed of the contact.
  const double ss = (r.p - l.p + ml * l.u - mr * r.u) / (ml - mr);
  // The face sees the left state (all waves move right, or the contact
  // does), else the right one; through its star state unless every wave
  // leaves the face on one side.
  const bool supersonic_left = sl >= 0;
  const bool supersonic_right = !supersonic_left & (sr <= 0);
  const bool left = supersonic_left | (!supersonic_right & (ss >= 0));
  const bool star = !supersonic_left & !supersonic_right;
  const double rho = left ? l.rho : r.rho;
  const double u = left ? l.u : r.u;
  const double p = left ? l.p : r.p;
  const double e = left ? el : er;
  const double inverse_rho = left ? il : ir;
  const double s = left ? sl : sr;
  const double m = left ? ml : mr;
  const TFlux outer{rho * u, rho * u * u + p, u * (e + p)};
  // Toro (10.38) and (10.39), the star state on that side.
  const double factor = m / (s - ss);
  const double star_energy = factor * (e * inverse_rho + (ss - u) * (ss + p / m));
  const TFlux inner{rho * u + s * (factor - rho), rho * u * u + p + s * (factor * ss - rho * u),
                    u * (e + p) + s * (star_energy - e)};
  return {star ? inner.mass : outer.mass, star ? inner.momentum : outer.momentum, star ? inner.energy : outer.energy};
}

// The flux through a closed end, the state `inside` meeting its mirror
// image: no mass or energy, the pressure that the reflection sets up.
// `outward` is +1 when the wall lies to the right of the state, -1 to the left.
TFlux WallFlux(const TPrimitive& inside, double outward, const TGas& gas);

}  // namespace zelvanor
