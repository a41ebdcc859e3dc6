#pragma once

// The words of a run's notes and summary, apart from the code that fills
// them in, so that a window can say them in its own language. Each text is
// a template whose %1, %2 … take the numbers in the order given; the
// defaults are the English that zelvanor-cli writes into its files and
// prints.

#include <initializer_list>
#include <string>

namespace zelvanor {

// Said on every output of the chamber's waves.
inline constexpr const char* kTransferNote =
    "The transfer ports are not modelled: the cylinder only blows down into the pipe and takes back what the pipe "
    "returns.";

struct TWaveNoteTexts {
  std::string transfer = kTransferNote;
  // Cycles run, the last cycle's change in % of the peak.
  std::string periodic = "Periodic after %1 cycles (the port's pressure repeats within %2 % of its peak).";
  std::string not_settled = "Not settled: after %1 cycles the port's pressure still moves by %2 % of its peak in a cycle.";
  // The simulated mean sound speed, seb.
  std::string sound_speed = "Simulated mean sound speed in the chamber %1 m/s beside seb = %2 m/s.";
  // Port opening, closing, Lr.
  std::string port_open = "Port open %1 to %2 degrees after top centre; Lr = %3 mm.";
  // The summary after the notes: the port pressure at closing and lowest
  // while open; the plugging pulse's angle, its distance from closing in
  // degrees and in ms; the return implied by Lr with seb and with the
  // simulated speed.
  std::string port_pressures = "Port pressure at closing %1 kPa, lowest while open %2 kPa.";
  std::string plugging =
      "Plugging pulse at the port at %1 degrees after top centre: %2 degrees from port closing (%3 ms).";
  std::string implied_return =
      "Lr implies the return at %1 degrees with seb, at %2 degrees with the simulated mean sound speed.";
  // What the numbers' decimal point is written as.
  std::string decimal_point = ".";
};

// `pattern` with %1 … %9 replaced by `numbers` in order; a % not followed
// by the digit of a number given stays as it is.
std::string Filled(const std::string& pattern, std::initializer_list<std::string> numbers);

}  // namespace zelvanor
