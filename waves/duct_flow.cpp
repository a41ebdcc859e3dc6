#include "waves/duct_flow.h"

#include <algorithm>
#include <cmath>

#include "waves/hllc_flux.h"

namespace zelvanor {

namespace {

// Monotonised central: minmod(2a, 2b, (a + b)/2).
inline double Slope(double back, double ahead) {
  if (back * ahead <= 0) return 0;
  const double a = std::fabs(back);
  const double b = std::fabs(ahead);
  const double limited = std::min(std::min(2 * a, 2 * b), 0.5 * (a + b));
  return back > 0 ? limited : -limited;
}

TFlux EndFlux(const TDuctEnd& end, const TPrimitive& face, double outward, const TGas& gas) {
  switch (end.kind) {
    case TEndKind::Wall:
      return WallFlux(face, outward, gas);
    case TEndKind::Open:
      return EulerFlux(OpenEndState(face, outward, end.space, gas), gas);
    case TEndKind::Flux:
      break;
  }
  return end.flux;
}

}  // namespace

double StableTimeStep(const TDuct& duct, const TDuctFlow& flow, double cfl) {
  const double g = flow.gas.gamma;
  double fastest = 0;
  for (const TConserved& q : flow.cells) {
    const TPrimitive w = ToPrimitive(q, flow.gas);
    fastest = std::max(fastest, std::fabs(w.u) + std::sqrt(g * w.p / w.rho));
  }
  return fastest > 0 ? cfl * duct.dx / fastest : 0;
}

std::optional<std::size_t> AdvanceDuct(const TDuct& duct, TDuctFlow& flow, double dt, const TDuctEnd& left,
                                       const TDuctEnd& right, const TWallExchange& wall, TDuctScratch& scratch) {
  const std::size_t n = flow.cells.size();
  const TGas& gas = flow.gas;
  const double g = gas.gamma;
  scratch.state.resize(n);
  scratch.left_face.resize(n);
  scratch.right_face.resize(n);
  scratch.middle_pressure.resize(n);
  scratch.flux.resize(n + 1);
  TPrimitive* w = scratch.state.data();
  scratch.inverse_rho.resize(n);
  double* inverse_rho = scratch.inverse_rho.data();
  for (std::size_t i = 0; i < n; ++i) {
    const TConserved& q = flow.cells[i];
    const double inverse = 1 / q.mass;
    const double u = q.momentum * inverse;
    inverse_rho[i] = inverse;
    w[i] = {q.mass, u, (g - 1) * (q.energy - 0.5 * q.momentum * u)};
  }

  // Limited slopes, then the Hancock half step in primitive variables with
  // the area's term -rho u A'/A and -gamma p u A'/A.
  const double half = 0.5 * dt / duct.dx;
  const double* area = duct.face_area.data();
  for (std::size_t i = 0; i < n; ++i) {
    const TPrimitive& c = w[i];
    const TPrimitive& b = w[i > 0 ? i - 1 : i];
    const TPrimitive& a = w[i + 1 < n ? i + 1 : i];
    const double d_rho = Slope(c.rho - b.rho, a.rho - c.rho);
    const double d_u = Slope(c.u - b.u, a.u - c.u);
    const double d_p = Slope(c.p - b.p, a.p - c.p);
    const double spread = 0.5 * dt * c.u * duct.area_change[i];
    TPrimitive m;
    m.rho = c.rho - half * (c.u * d_rho + c.rho * d_u) - spread * c.rho;
    m.u = c.u - half * (c.u * d_u + d_p * inverse_rho[i]);
    m.p = c.p - half * (g * c.p * d_u + c.u * d_p) - spread * g * c.p;
    TPrimitive l{m.rho - 0.5 * d_rho, m.u - 0.5 * d_u, m.p - 0.5 * d_p};
    TPrimitive r{m.rho + 0.5 * d_rho, m.u + 0.5 * d_u, m.p + 0.5 * d_p};
    if (!(l.rho > 0 && l.p > 0 && r.rho > 0 && r.p > 0 && m.p > 0)) {
      // First order where the reconstruction would leave physical bounds.
      m = c;
      l = c;
      r = c;
    }
    scratch.left_face[i] = l;
    scratch.right_face[i] = r;
    scratch.middle_pressure[i] = m.p;
  }

  TFlux* flux = scratch.flux.data();
  flux[0] = EndFlux(left, scratch.left_face[0], -1, gas);
  for (std::size_t j = 1; j < n; ++j) flux[j] = HllcFlux(scratch.right_face[j - 1], scratch.left_face[j], gas);
  flux[n] = EndFlux(right, scratch.right_face[n - 1], +1, gas);

  std::optional<std::size_t> bad;
  double fastest = 0;
  const bool sources = wall.friction || wall.heat;
  for (std::size_t i = 0; i < n; ++i) {
    const double step = dt * duct.inverse_volume[i];
    const double al = area[i];
    const double ar = area[i + 1];
    TConserved& q = flow.cells[i];
    q.mass -= step * (ar * flux[i + 1].mass - al * flux[i].mass);
    q.momentum -= step * (ar * flux[i + 1].momentum - al * flux[i].momentum - scratch.middle_pressure[i] * (ar - al));
    q.energy -= step * (ar * flux[i + 1].energy - al * flux[i].energy);
    if (sources) {
      const TWallSource source = WallSource(w[i], inverse_rho[i], duct.diameter[i], duct.inverse_diameter[i], wall, gas);
      q.momentum += dt * source.momentum;
      q.energy += dt * source.energy;
    }
    const double u = q.momentum / q.mass;
    const double internal = q.energy - 0.5 * q.momentum * u;
    if (!(q.mass > 0) || !(internal > 0) || !std::isfinite(internal)) {
      if (!bad) bad = i;
      continue;
    }
    fastest = std::max(fastest, std::fabs(u) + std::sqrt(g * (g - 1) * internal / q.mass));
  }
  scratch.fastest = fastest;
  return bad;
}

double TotalMass(const TDuct& duct, const TDuctFlow& flow) {
  double total = 0;
  for (std::size_t i = 0; i < flow.cells.size(); ++i) total += flow.cells[i].mass * duct.volume[i];
  return total;
}

double TotalEnergy(const TDuct& duct, const TDuctFlow& flow) {
  double total = 0;
  for (std::size_t i = 0; i < flow.cells.size(); ++i) total += flow.cells[i].energy * duct.volume[i];
  return total;
}

}  // namespace zelvanor
