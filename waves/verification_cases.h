#pragma once

// The solver's verification problems, run through the same duct solver as
// the chamber. Each ends with the state of every cell; the set-ups are in
// README.md ("Verification problems").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "waves/duct.h"
#include "waves/duct_flow.h"

namespace zelvanor {

inline constexpr std::string_view kVerificationCases[] = {"sod", "nozzle-subsonic", "nozzle-choked", "pulse-open",
                                                           "pulse-closed"};

struct TCaseResult {
  std::string name;
  TDuct duct;
  TDuctFlow flow;
  double end_time = 0;  // s
  long long steps = 0;
  // The pulses: where they start, the distance to the far end and back,
  // their amplitude, and when and with what sign they return.
  double probe = 0;            // m
  double travel = 0;           // m
  double amplitude = 0;        // share of the pressure
  double return_time = 0;      // s, of the returned pulse's extreme at the probe
  double returned_change = 0;  // share of the pressure: > 0 upright, < 0 inverted
  double sound_speed = 0;      // m/s, of the gas at rest
};

// The problem's standard cell count when `cells` is 0. Refuses, with
// EWaveError, a name that is none of kVerificationCases.
TCaseResult RunVerificationCase(std::string_view name, std::size_t cells = 0);

// One line per cell: x, area, density, velocity, pressure, Mach number,
// after a header line.
std::string CaseCsv(const TCaseResult& result);

// The nozzle's area law, A / A_throat = 1 + (2x/L - 1)^2 on L = 1 m, A_throat
// = 0.01 m^2.
double NozzleArea(double x);

}  // namespace zelvanor
