#include "waves/duct_flow.h"

#include <algorithm>
#include <cmath>

#include "waves/hllc_flux.h"

namespace zelvanor {

namespace {

// The loops over the cells are compiled twice, for the processors with
// AVX2 (four cells at once) and for the rest (two), and the loader picks
// one: the same operations in the same order, so the same results.
#if defined(__x86_64__) && defined(__linux__)
#define ZELVANOR_CELL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ZELVANOR_CELL_LOOP
#endif

// Each pass writes arrays that no other array of it overlaps, one cell at a
// time: the compiler need not check at run time that they do not overlap.
#if defined(__clang__)
#define ZELVANOR_CELLS_INDEPENDENT _Pragma("clang loop vectorize(assume_safety)")
#else
#define ZELVANOR_CELLS_INDEPENDENT _Pragma("GCC ivdep")
#endif

// Monotonised central: minmod(2a, 2b, (a + b)/2). Without branches, so that
// the reconstruction runs several cells at once.
inline double Slope(double back, double ahead) {
  const double a = std::fabs(back);
  const double b = std::fabs(ahead);
  const double limited = std::min(std::min(2 * a, 2 * b), 0.5 * (a + b));
  const double toward = back > 0 ? limited : -limited;
  return back * ahead <= 0 ? 0.0 : toward;
}

inline TPrimitive Choose(bool first, const TPrimitive& a, const TPrimitive& b) {
  return {first ? a.rho : b.rho, first ? a.u : b.u, first ? a.p : b.p};
}

struct TFaces {
  TPrimitive left;
  TPrimitive right;
  double middle_pressure;
};

struct THalfStep {
  double dt;
  double half;  // dt / (2 dx)
  double gamma;
};

// Limited slopes from the cells behind and ahead, then the Hancock half step
// in primitive variables with the area's term -rho u A'/A and -gamma p u A'/A.
inline TFaces Reconstruct(const TPrimitive& b, const TPrimitive& c, const TPrimitive& a, double inverse_rho,
                          double area_change, const THalfStep& k) {
  const double g = k.gamma;
  const double d_rho = Slope(c.rho - b.rho, a.rho - c.rho);
  const double d_u = Slope(c.u - b.u, a.u - c.u);
  const double d_p = Slope(c.p - b.p, a.p - c.p);
  const double spread = 0.5 * k.dt * c.u * area_change;
  TPrimitive m;
  m.rho = c.rho - k.half * (c.u * d_rho + c.rho * d_u) - spread * c.rho;
  m.u = c.u - k.half * (c.u * d_u + d_p * inverse_rho);
  m.p = c.p - k.half * (g * c.p * d_u + c.u * d_p) - spread * g * c.p;
  const TPrimitive l{m.rho - 0.5 * d_rho, m.u - 0.5 * d_u, m.p - 0.5 * d_p};
  const TPrimitive r{m.rho + 0.5 * d_rho, m.u + 0.5 * d_u, m.p + 0.5 * d_p};
  // First order where the reconstruction would leave physical bounds.
  const bool inside = (l.rho > 0) & (l.p > 0) & (r.rho > 0) & (r.p > 0) & (m.p > 0);
  return {Choose(inside, l, c), Choose(inside, r, c), inside ? m.p : c.p};
}

inline TPrimitive At(const TPrimitiveColumns& columns, std::size_t i) {
  return {columns.rho[i], columns.u[i], columns.p[i]};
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

// The cells' primitive states from their conserved ones.
ZELVANOR_CELL_LOOP void PrimitiveStates(const TConserved* __restrict cells, std::size_t n, double g,
                                        double* __restrict rho, double* __restrict u, double* __restrict p,
                                        double* __restrict inverse_rho) {
  for (std::size_t i = 0; i < n; ++i) {
    const TConserved q = cells[i];
    const double inverse = 1 / q.mass;
    const double velocity = q.momentum * inverse;
    inverse_rho[i] = inverse;
    rho[i] = q.mass;
    u[i] = velocity;
    p[i] = (g - 1) * (q.energy - 0.5 * q.momentum * velocity);
  }
}

// Every cell's face states; the end cells take their own state for the
// missing neighbour.
ZELVANOR_CELL_LOOP void FaceStates(const TDuct& duct, TDuctScratch& scratch, const THalfStep& k) {
  const std::size_t n = scratch.inverse_rho.size();
  const double* __restrict rho = scratch.state.rho.data();
  const double* __restrict u = scratch.state.u.data();
  const double* __restrict p = scratch.state.p.data();
  const double* __restrict inverse_rho = scratch.inverse_rho.data();
  const double* __restrict area_change = duct.area_change.data();
  double* __restrict left_rho = scratch.left_face.rho.data();
  double* __restrict left_u = scratch.left_face.u.data();
  double* __restrict left_p = scratch.left_face.p.data();
  double* __restrict right_rho = scratch.right_face.rho.data();
  double* __restrict right_u = scratch.right_face.u.data();
  double* __restrict right_p = scratch.right_face.p.data();
  double* __restrict middle = scratch.middle_pressure.data();
  const auto store = [&](std::size_t i, const TFaces& f) {
    left_rho[i] = f.left.rho;
    left_u[i] = f.left.u;
    left_p[i] = f.left.p;
    right_rho[i] = f.right.rho;
    right_u[i] = f.right.u;
    right_p[i] = f.right.p;
    middle[i] = f.middle_pressure;
  };
  ZELVANOR_CELLS_INDEPENDENT
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const TPrimitive b{rho[i - 1], u[i - 1], p[i - 1]};
    const TPrimitive c{rho[i], u[i], p[i]};
    const TPrimitive a{rho[i + 1], u[i + 1], p[i + 1]};
    store(i, Reconstruct(b, c, a, inverse_rho[i], area_change[i], k));
  }
  for (const std::size_t i : {std::size_t{0}, n - 1}) {
    const std::size_t behind = i > 0 ? i - 1 : i;
    const std::size_t ahead = i + 1 < n ? i + 1 : i;
    store(i, Reconstruct(At(scratch.state, behind), At(scratch.state, i), At(scratch.state, ahead), inverse_rho[i],
                         area_change[i], k));
  }
}

// The fluxes through the faces between cells.
ZELVANOR_CELL_LOOP void InnerFluxes(const TDuctScratch& scratch, std::size_t n, const TGas gas, double* __restrict mass,
                                    double* __restrict momentum, double* __restrict energy) {
  const double* __restrict left_rho = scratch.left_face.rho.data();
  const double* __restrict left_u = scratch.left_face.u.data();
  const double* __restrict left_p = scratch.left_face.p.data();
  const double* __restrict right_rho = scratch.right_face.rho.data();
  const double* __restrict right_u = scratch.right_face.u.data();
  const double* __restrict right_p = scratch.right_face.p.data();
  for (std::size_t j = 1; j < n; ++j) {
    const TFlux f =
        HllcFlux({right_rho[j - 1], right_u[j - 1], right_p[j - 1]}, {left_rho[j], left_u[j], left_p[j]}, gas);
    mass[j] = f.mass;
    momentum[j] = f.momentum;
    energy[j] = f.energy;
  }
}

// The finite-volume update of every cell from its faces' fluxes, the
// area's pressure term and the wall's sources; each cell's |u| + a after
// it, -1 for a cell left without positive density and internal energy.
// The wall's switches are constants here, so that the loop holds no test
// of them.
template <bool kFriction, bool kHeat>
[[gnu::always_inline]] inline void UpdateCells(const TDuct& duct, TDuctFlow& flow, double dt, double wall_temperature,
                                               TDuctScratch& scratch) {
  const std::size_t n = flow.cells.size();
  const TGas gas = flow.gas;
  const double g = gas.gamma;
  const TWallExchange wall{kFriction, kHeat, wall_temperature};
  TConserved* __restrict cells = flow.cells.data();
  const double* __restrict area = duct.face_area.data();
  const double* __restrict inverse_volume = duct.inverse_volume.data();
  const double* __restrict diameter = duct.diameter.data();
  const double* __restrict inverse_diameter = duct.inverse_diameter.data();
  const double* __restrict rho = scratch.state.rho.data();
  const double* __restrict u = scratch.state.u.data();
  const double* __restrict p = scratch.state.p.data();
  const double* __restrict inverse_rho = scratch.inverse_rho.data();
  const double* __restrict middle = scratch.middle_pressure.data();
  const double* __restrict mass_flux = scratch.flux.mass.data();
  const double* __restrict momentum_flux = scratch.flux.momentum.data();
  const double* __restrict energy_flux = scratch.flux.energy.data();
  double* __restrict speed = scratch.signal_speed.data();
  ZELVANOR_CELLS_INDEPENDENT
  for (std::size_t i = 0; i < n; ++i) {
    const double step = dt * inverse_volume[i];
    const double al = area[i];
    const double ar = area[i + 1];
    TConserved q = cells[i];
    q.mass -= step * (ar * mass_flux[i + 1] - al * mass_flux[i]);
    q.momentum -= step * (ar * momentum_flux[i + 1] - al * momentum_flux[i] - middle[i] * (ar - al));
    q.energy -= step * (ar * energy_flux[i + 1] - al * energy_flux[i]);
    if constexpr (kFriction || kHeat) {
      const TWallSource source =
          WallSource({rho[i], u[i], p[i]}, inverse_rho[i], diameter[i], inverse_diameter[i], wall, gas);
      q.momentum += dt * source.momentum;
      q.energy += dt * source.energy;
    }
    cells[i] = q;
    const double velocity = q.momentum / q.mass;
    const double internal = q.energy - 0.5 * q.momentum * velocity;
    const bool physical = (q.mass > 0) & (internal > 0) & (internal < INFINITY);
    const double signal = std::fabs(velocity) + std::sqrt(g * (g - 1) * internal / q.mass);
    speed[i] = physical ? signal : -1.0;
  }
}

ZELVANOR_CELL_LOOP void UpdateCells(const TDuct& duct, TDuctFlow& flow, double dt, const TWallExchange& wall,
                                    TDuctScratch& scratch) {
  const double t = wall.wall_temperature;
  if (wall.friction && wall.heat) return UpdateCells<true, true>(duct, flow, dt, t, scratch);
  if (wall.friction) return UpdateCells<true, false>(duct, flow, dt, t, scratch);
  if (wall.heat) return UpdateCells<false, true>(duct, flow, dt, t, scratch);
  UpdateCells<false, false>(duct, flow, dt, t, scratch);
}

// The largest signal speed, in four running maxima so that the comparisons
// do not wait on each other, and whether any cell was marked unphysical.
double Fastest(const std::vector<double>& speed, bool& any_unphysical) {
  double best[4] = {0, 0, 0, 0};
  double least[4] = {0, 0, 0, 0};
  const std::size_t n = speed.size();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      best[k] = std::max(best[k], speed[i + k]);
      least[k] = std::min(least[k], speed[i + k]);
    }
  }
  for (; i < n; ++i) {
    best[0] = std::max(best[0], speed[i]);
    least[0] = std::min(least[0], speed[i]);
  }
  any_unphysical = std::min(std::min(least[0], least[1]), std::min(least[2], least[3])) < 0;
  return std::max(std::max(best[0], best[1]), std::max(best[2], best[3]));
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
  const TGas gas = flow.gas;
  scratch.state.Resize(n);
  scratch.inverse_rho.resize(n);
  scratch.left_face.Resize(n);
  scratch.right_face.Resize(n);
  scratch.middle_pressure.resize(n);
  scratch.flux.Resize(n + 1);
  scratch.signal_speed.resize(n);
  PrimitiveStates(flow.cells.data(), n, gas.gamma, scratch.state.rho.data(), scratch.state.u.data(),
                  scratch.state.p.data(), scratch.inverse_rho.data());
  FaceStates(duct, scratch, {dt, 0.5 * dt / duct.dx, gas.gamma});

  TFluxColumns& flux = scratch.flux;
  const auto put = [&](std::size_t j, const TFlux& f) {
    flux.mass[j] = f.mass;
    flux.momentum[j] = f.momentum;
    flux.energy[j] = f.energy;
  };
  put(0, EndFlux(left, At(scratch.left_face, 0), -1, gas));
  InnerFluxes(scratch, n, gas, flux.mass.data(), flux.momentum.data(), flux.energy.data());
  put(n, EndFlux(right, At(scratch.right_face, n - 1), +1, gas));

  UpdateCells(duct, flow, dt, wall, scratch);
  bool any_unphysical = false;
  scratch.fastest = Fastest(scratch.signal_speed, any_unphysical);
  if (!any_unphysical) return std::nullopt;
  const auto first =
      std::find_if(scratch.signal_speed.begin(), scratch.signal_speed.end(), [](double speed) { return speed < 0; });
  return static_cast<std::size_t>(first - scratch.signal_speed.begin());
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
