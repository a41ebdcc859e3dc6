#pragma once

// The pressure wave velocity from the exhaust gas temperature: the speed of
// sound in the gas, a = sqrt(gamma * R * T), with T in kelvin.

#include <string>
#include <vector>

namespace zelvanor {

// Defaults for the burned gas of a petrol two-stroke at exhaust temperatures
// (see the README for the source).
inline constexpr long double kExhaustGamma = 1.35L;
inline constexpr long double kExhaustGasConstant = 287;  // J/(kg K)
inline constexpr long double kZeroCelsius = 273.15L;     // K

struct TExhaustGas {
  long double celsius = 0;
  long double gamma = kExhaustGamma;
  long double gas_constant = kExhaustGasConstant;
};

long double Kelvin(const TExhaustGas& gas);

// The speed of sound in m/s; not finite when the product leaves the extended
// range.
long double WaveSpeed(const TExhaustGas& gas);

// The wave speed as the seb field's text, with the separator in force: the
// shortest that the window reads back as the same extended value, so the
// Calculate uses the speed exactly as computed.
std::string WaveSpeedText(const TExhaustGas& gas, char32_t separator);

// The formula and its values for the printed results, one line.
std::string ExhaustGasLine(const TExhaustGas& gas, char32_t separator);

// The same for the chamber drawing's page, a few short lines: the formula,
// the temperature in both units, the gas values and the speed used.
std::vector<std::string> ExhaustGasNote(const TExhaustGas& gas, char32_t separator);

// Why these values make no wave speed; empty when they do.
std::string ExhaustGasProblem(const TExhaustGas& gas);

}  // namespace zelvanor
