#include "waves/open_end.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

namespace {

// In the frame where the end lies at the right.
TPrimitive RightEndState(const TPrimitive& in, const TOpenSpace& space, const TGas& gas) {
  const double g = gas.gamma;
  const double a = std::sqrt(g * in.p / in.rho);
  if (in.u >= a) return in;
  // Outflow to the space's pressure with the inside's entropy, on the
  // invariant u + 2a/(g-1) that reaches the end from inside.
  const double invariant = in.u + 2 * a / (g - 1);
  const double rho_out = in.rho * std::pow(space.pressure / in.p, 1 / g);
  const double a_out = std::sqrt(g * space.pressure / rho_out);
  const double u_out = invariant - 2 * a_out / (g - 1);
  if (u_out >= 0) {
    if (u_out <= a_out) return {rho_out, u_out, space.pressure};
    const double a_sonic = invariant * (g - 1) / (g + 1);
    const double p_sonic = in.p * std::pow(a_sonic / a, 2 * g / (g - 1));
    const double rho_sonic = in.rho * std::pow(a_sonic / a, 2 / (g - 1));
    return {rho_sonic, a_sonic, p_sonic};
  }
  // Inflow: the pressure at the end where the inside's wave relation,
  // u = u_in + 2 a_in/(g-1) (1 - (p/p_in)^((g-1)/2g)), meets the speed of
  // the space's gas expanded isentropically from its stagnation state,
  // u = -sqrt(2 cp T0 (1 - (p/p0)^((g-1)/g))): pressure and speed match
  // across the contact between the inside's gas and the entering gas, each
  // keeping its own entropy. Choked when they would meet below the
  // critical pressure.
  const double cp = gas.Cp();
  const double p0 = space.pressure;
  const double t0 = space.temperature;
  const auto inside_speed = [&](double p) {
    return in.u + 2 * a / (g - 1) * (1 - std::pow(p / in.p, (g - 1) / (2 * g)));
  };
  const auto entering_speed = [&](double p) {
    return -std::sqrt(std::max(0.0, 2 * cp * t0 * (1 - std::pow(p / p0, (g - 1) / g))));
  };
  const double critical = std::pow(2 / (g + 1), g / (g - 1)) * p0;
  double p_end = critical;
  if (inside_speed(critical) > entering_speed(critical)) {
    double low = critical;
    double high = p0;
    for (int i = 0; i < 60; ++i) {
      const double middle = 0.5 * (low + high);
      if (inside_speed(middle) > entering_speed(middle)) {
        low = middle;
      } else {
        high = middle;
      }
    }
    p_end = 0.5 * (low + high);
  }
  const double t_end = t0 * std::pow(p_end / p0, (g - 1) / g);
  return {p_end / (gas.R * t_end), entering_speed(p_end), p_end};
}

}  // namespace

TPrimitive OpenEndState(const TPrimitive& inside, double outward, const TOpenSpace& space, const TGas& gas) {
  TPrimitive turned = inside;
  turned.u *= outward;
  TPrimitive face = RightEndState(turned, space, gas);
  face.u *= outward;
  return face;
}

}  // namespace zelvanor
