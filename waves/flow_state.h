#pragma once

// The gas and its state in one cell: primitive (density, velocity,
// pressure) and conserved (per unit volume) variables of the Euler
// equations for a calorically perfect gas.

namespace zelvanor {

struct TGas {
  double gamma = 1.35;  // ratio of specific heats
  double R = 287;       // specific gas constant, J/(kg K)
  double Cp() const { return gamma * R / (gamma - 1); }
};

struct TPrimitive {
  double rho = 0;  // kg/m^3
  double u = 0;    // m/s
  double p = 0;    // Pa
};

struct TConserved {
  double mass = 0;      // rho
  double momentum = 0;  // rho u
  double energy = 0;    // rho (e + u^2/2)
};

// Per unit area of a face, per second.
struct TFlux {
  double mass = 0;
  double momentum = 0;
  double energy = 0;
};

inline TConserved ToConserved(const TPrimitive& w, const TGas& gas) {
  return {w.rho, w.rho * w.u, w.p / (gas.gamma - 1) + 0.5 * w.rho * w.u * w.u};
}

inline TPrimitive ToPrimitive(const TConserved& q, const TGas& gas) {
  const double u = q.momentum / q.mass;
  return {q.mass, u, (gas.gamma - 1) * (q.energy - 0.5 * q.momentum * u)};
}

inline TFlux EulerFlux(const TPrimitive& w, const TGas& gas) {
  const double energy = w.p / (gas.gamma - 1) + 0.5 * w.rho * w.u * w.u;
  return {w.rho * w.u, w.rho * w.u * w.u + w.p, w.u * (energy + w.p)};
}

}  // namespace zelvanor
