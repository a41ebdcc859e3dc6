#include "waves/wall_exchange.h"

#include <cmath>

namespace zelvanor {

namespace {

constexpr double kSutherlandScale = 1.458e-6;  // Pa s / K^0.5
constexpr double kSutherlandTemperature = 110.4;  // K
constexpr double kLaminarLimit = 2300;
constexpr double kBlasius = 0.0791;
// Pr^-2/3 at Pr = 0.7.
constexpr double kColburn = 1.2685;

}  // namespace

TWallSource WallSource(const TPrimitive& w, double diameter, const TWallExchange& wall, const TGas& gas) {
  TWallSource source;
  if (!wall.friction && !wall.heat) return source;
  const double temperature = w.p / (w.rho * gas.R);
  const double mu = kSutherlandScale * temperature * std::sqrt(temperature) / (temperature + kSutherlandTemperature);
  const double speed = std::fabs(w.u);
  const double reynolds = w.rho * speed * diameter / mu;
  // f rho |u| / 2, the shear stress over u, finite as the flow stops.
  double shear_over_u = 0;
  if (reynolds < kLaminarLimit) {
    shear_over_u = 8 * mu / diameter;
  } else {
    shear_over_u = 0.5 * kBlasius / std::sqrt(std::sqrt(reynolds)) * w.rho * speed;
  }
  if (wall.friction) source.momentum = -4 * shear_over_u * w.u / diameter;
  if (wall.heat) {
    const double h = shear_over_u * gas.Cp() * kColburn;
    source.energy = 4 * h * (wall.wall_temperature - temperature) / diameter;
  }
  return source;
}

}  // namespace zelvanor
