#include "waves/engine_port.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// kg/s through an orifice of effective area `area` from stagnation (p0, T0)
// to the pressure `p_down` (Heywood 1988, eq. C.8 and C.9).
double OrificeMassFlow(double p0, double t0, double p_down, double area, const TGas& gas) {
  const double g = gas.gamma;
  const double critical = std::pow(2 / (g + 1), g / (g - 1));
  const double ratio = std::max(std::min(p_down / p0, 1.0), critical);
  const double term = 2 * g / (g - 1) * (std::pow(ratio, 2 / g) - std::pow(ratio, (g + 1) / g));
  return area * p0 / std::sqrt(gas.R * t0) * std::sqrt(std::max(term, 0.0));
}

}  // namespace

double PistonTravel(const TEngine& e, double crank) {
  const double r = e.stroke / 2;
  const double angle = Radians(crank);
  const double s = std::sin(angle);
  return r + e.rod - (r * std::cos(angle) + std::sqrt(e.rod * e.rod - r * r * s * s));
}

double CylinderVolume(const TEngine& e, double crank) {
  const double piston = std::numbers::pi / 4 * e.bore * e.bore;
  const double clearance = piston * e.stroke / (e.compression_ratio - 1);
  return clearance + piston * PistonTravel(e, crank);
}

double PortArea(const TEngine& e, double crank, double open_angle) {
  const double opening = 180 - open_angle / 2;
  if (crank <= opening || crank >= 360 - opening) return 0;
  return e.port_width * std::max(0.0, PistonTravel(e, crank) - PistonTravel(e, opening));
}

TPortFlow PortFlow(const TCylinder& cylinder, double volume, const TPrimitive& pipe, double port_area,
                   double pipe_area, const TEngine& engine, const TGas& gas) {
  TPortFlow flow;
  const double cp = gas.Cp();
  const double p_cylinder = cylinder.mass * gas.R * cylinder.temperature / volume;
  const double t_pipe = pipe.p / (pipe.rho * gas.R);
  const double effective = engine.discharge * port_area;
  if (effective > 0 && p_cylinder >= pipe.p) {
    flow.mass = OrificeMassFlow(p_cylinder, cylinder.temperature, pipe.p, effective, gas);
    flow.energy = flow.mass * cp * cylinder.temperature;
    // The jet enters the pipe's section at the pipe's pressure; its static
    // temperature is the stagnation temperature less its speed's share.
    double temperature = cylinder.temperature;
    double speed = 0;
    for (int pass = 0; pass < 4; ++pass) {
      speed = flow.mass * gas.R * temperature / (pipe.p * pipe_area);
      temperature = std::max(cylinder.temperature - speed * speed / (2 * cp), 0.5 * cylinder.temperature);
    }
    flow.face = {flow.mass / pipe_area, flow.mass * speed / pipe_area + pipe.p, flow.energy / pipe_area};
  } else if (effective > 0) {
    // Back into the cylinder, from the pipe's stagnation state where its gas
    // moves towards the port, else from its static state.
    double t0 = t_pipe;
    double p0 = pipe.p;
    if (pipe.u < 0) {
      t0 = t_pipe + pipe.u * pipe.u / (2 * cp);
      p0 = pipe.p * std::pow(t0 / t_pipe, gas.gamma / (gas.gamma - 1));
    }
    flow.mass = -OrificeMassFlow(p0, t0, p_cylinder, effective, gas);
    flow.energy = flow.mass * cp * t0;
    const double speed = flow.mass / (pipe.rho * pipe_area);
    flow.face = {flow.mass / pipe_area, flow.mass * speed / pipe_area + pipe.p, flow.energy / pipe_area};
  } else {
    flow.face = {0, pipe.p, 0};
  }
  return flow;
}

}  // namespace zelvanor
