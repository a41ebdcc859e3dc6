#pragma once

// Friction and heat transfer between the gas and the duct's wall, as source
// terms per unit volume of a cell of hydraulic diameter D:
// - friction: the Fanning factor f, 16/Re in laminar flow (Re < 2300) and
//   Blasius's 0.0791 Re^-1/4 in turbulent flow (White, Fluid Mechanics,
//   McGraw-Hill, 7th ed. 2011, sec. 6.4 and 6.7), so that the wall's shear
//   stress f rho u|u|/2 over the perimeter pi D takes 2 f rho u|u| / D of
//   momentum from each cubic metre;
// - heat: the Reynolds analogy in Colburn's form, St Pr^2/3 = f/2
//   (Incropera and DeWitt, Fundamentals of Heat and Mass Transfer, Wiley,
//   6th ed. 2007, sec. 6.7 and 8.4), h = (f/2) rho |u| cp Pr^-2/3, giving
//   4 h (Tw - T) / D to each cubic metre;
// the viscosity by Sutherland's law for air, mu = 1.458e-6 T^1.5 / (T +
// 110.4) Pa s (White, sec. 1.7), Pr = 0.7. A stationary wall does no work,
// so friction takes momentum only. Either is switchable off.

#include <cmath>

#include "waves/flow_state.h"

namespace zelvanor {

struct TWallExchange {
  bool friction = false;
  bool heat = false;
  double wall_temperature = 293.15;  // K
};

struct TWallSource {
  double momentum = 0;  // N/m^3
  double energy = 0;    // W/m^3
};

inline constexpr double kSutherlandScale = 1.458e-6;  // Pa s / K^0.5
inline constexpr double kSutherlandTemperature = 110.4;  // K
inline constexpr double kLaminarLimit = 2300;
inline constexpr double kBlasius = 0.0791;
// Pr^-2/3 at Pr = 0.7.
inline constexpr double kColburn = 1.2685;


// Inline: it is called once per cell and step.
inline TWallSource WallSource(const TPrimitive& w, double inverse_rho, double diameter, double inverse_diameter,
                              const TWallExchange& wall, const TGas& gas) {
  TWallSource source;
  if (!wall.friction && !wall.heat) return source;
  const double temperature = w.p * inverse_rho / gas.R;
  const double mu = kSutherlandScale * temperature * std::sqrt(temperature) / (temperature + kSutherlandTemperature);
  const double mass_flux = w.rho * std::fabs(w.u);
  // f rho |u| / 2, the shear stress over u, finite as the flow stops:
  // 8 mu / D laminar (f = 16/Re), and with Blasius's f = 0.0791 Re^-1/4,
  // 0.0791/2 (rho |u|)^3/4 (mu / D)^1/4.
  // Both are computed and one is taken, so that the loop over the cells
  // has no branch on the flow's regime.
  const double laminar = 8 * mu * inverse_diameter;
  const double quarter = std::sqrt(std::sqrt(mass_flux * mass_flux * mass_flux * mu * inverse_diameter));
  const double turbulent = 0.5 * kBlasius * quarter;
  const double shear_over_u = mass_flux * diameter < kLaminarLimit * mu ? laminar : turbulent;
  if (wall.friction) source.momentum = -4 * shear_over_u * w.u * inverse_diameter;
  if (wall.heat) {
    const double h = shear_over_u * gas.Cp() * kColburn;
    source.energy = 4 * h * (wall.wall_temperature - temperature) * inverse_diameter;
  }
  return source;
}

}  // namespace zelvanor
