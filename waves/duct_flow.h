#pragma once

// Quasi-one-dimensional unsteady flow in a duct of varying area: the Euler
// equations with the area's pressure term, wall friction and heat transfer,
// by a finite-volume MUSCL-Hancock scheme (Toro 2009, sec. 14.4, in
// primitive variables) with the monotonised central slope limiter (van Leer
// 1977; Toro 2009, sec. 13.8) and HLLC fluxes. Second order in smooth flow,
// free of oscillations at shocks; at rest in any area it stays at rest.

#include <cstddef>
#include <optional>
#include <vector>

#include "waves/duct.h"
#include "waves/flow_state.h"
#include "waves/open_end.h"
#include "waves/wall_exchange.h"

namespace zelvanor {

// The gas in every cell, per unit volume.
struct TDuctFlow {
  TGas gas;
  std::vector<TConserved> cells;
};

enum class TEndKind {
  Wall,  // closed
  Open,  // open to a space at rest (waves/open_end.h)
  Flux,  // a flux the caller gives, such as a port's
};

struct TDuctEnd {
  TEndKind kind = TEndKind::Wall;
  TOpenSpace space;  // for Open
  TFlux flux;        // for Flux: per unit area of the end face, towards +x
};

// Primitive states of a run of cells, a column per variable, so that the
// step's loops read and write them in order and run several cells at once.
struct TPrimitiveColumns {
  std::vector<double> rho;
  std::vector<double> u;
  std::vector<double> p;
  void Resize(std::size_t n) {
    rho.resize(n);
    u.resize(n);
    p.resize(n);
  }
};

struct TFluxColumns {
  std::vector<double> mass;
  std::vector<double> momentum;
  std::vector<double> energy;
  void Resize(std::size_t n) {
    mass.resize(n);
    momentum.resize(n);
    energy.resize(n);
  }
};

// Working arrays, kept between steps so that a step allocates nothing.
struct TDuctScratch {
  TPrimitiveColumns state;
  std::vector<double> inverse_rho;
  TPrimitiveColumns left_face;   // each cell's state at its left face, half a step on
  TPrimitiveColumns right_face;  // and at its right face
  std::vector<double> middle_pressure;
  TFluxColumns flux;                 // one per face
  std::vector<double> signal_speed;  // |u| + a of each cell after the step
  // max(|u| + a) over the cells after the last step, so that the next
  // step's CFL condition costs no pass of its own.
  double fastest = 0;
};

// The largest step the CFL condition allows: cfl * dx / max(|u| + a).
double StableTimeStep(const TDuct& duct, const TDuctFlow& flow, double cfl);

// The same from the speeds the last AdvanceDuct left in `scratch`.
inline double NextTimeStep(const TDuct& duct, const TDuctScratch& scratch, double cfl) {
  return scratch.fastest > 0 ? cfl * duct.dx / scratch.fastest : 0;
}

// One step of `dt`. Returns the first cell left without a positive density
// and pressure, if any; the flow is then not to be used.
[[nodiscard]] std::optional<std::size_t> AdvanceDuct(const TDuct& duct, TDuctFlow& flow, double dt,
                                                     const TDuctEnd& left, const TDuctEnd& right,
                                                     const TWallExchange& wall, TDuctScratch& scratch);

// The totals over the duct, for the conservation checks.
double TotalMass(const TDuct& duct, const TDuctFlow& flow);
double TotalEnergy(const TDuct& duct, const TDuctFlow& flow);

}  // namespace zelvanor
