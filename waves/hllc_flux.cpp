#include "waves/hllc_flux.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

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
