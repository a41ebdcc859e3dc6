#include "waves/hllc_flux.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

TFlux HllcFlux(const TPrimitive& l, const TPrimitive& r, const TGas& gas) {
  const double g = gas.gamma;
  const double al = std::sqrt(g * l.p / l.rho);
  const double ar = std::sqrt(g * r.p / r.rho);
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
    const double star_energy = factor * (el / l.rho + (ss - l.u) * (ss + l.p / ml));
    return {l.rho * l.u + sl * (factor - l.rho), l.rho * l.u * l.u + l.p + sl * (factor * ss - l.rho * l.u),
            l.u * (el + l.p) + sl * (star_energy - el)};
  }
  const double factor = mr / (sr - ss);
  const double star_energy = factor * (er / r.rho + (ss - r.u) * (ss + r.p / mr));
  return {r.rho * r.u + sr * (factor - r.rho), r.rho * r.u * r.u + r.p + sr * (factor * ss - r.rho * r.u),
          r.u * (er + r.p) + sr * (star_energy - er)};
}

TFlux WallFlux(const TPrimitive& inside, double outward, const TGas& gas) {
  // The mirror problem has its contact at rest; its star pressure
  // (Toro 10.36 with S* = 0) pushes on the wall. Mass and energy are zero
  // exactly, so a closed duct keeps both to round-off.
  const double a = std::sqrt(gas.gamma * inside.p / inside.rho);
  const double towards = inside.u * outward;  // speed towards the wall
  const double s = std::fabs(towards) + a;
  const double p_star = inside.p + inside.rho * (s + towards) * towards;
  return {0, p_star > 0 ? p_star : 0, 0};
}

}  // namespace zelvanor
