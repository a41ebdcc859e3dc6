#include "cli/exhaust_temperature.h"

#include <cmath>

#include "cli/shortest_text.h"
#include "engine/decimal_separator.h"

namespace zelvanor {

namespace {

std::string WithSeparator(long double value, char32_t separator) {
  const std::string point = ShortestText(value);
  const std::string separator_text = EncodeUtf8(separator);
  std::string text;
  for (const char c : point) {
    if (c == '.') {
      text += separator_text;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

long double Kelvin(const TExhaustGas& gas) { return gas.celsius + kZeroCelsius; }

long double WaveSpeed(const TExhaustGas& gas) {
  const long double product = gas.gamma * gas.gas_constant;
  return std::sqrt(product * Kelvin(gas));
}

std::string WaveSpeedText(const TExhaustGas& gas, char32_t separator) {
  return WithSeparator(WaveSpeed(gas), separator);
}

std::string ExhaustGasLine(const TExhaustGas& gas, char32_t separator) {
  const auto text = [separator](long double value) { return WithSeparator(value, separator); };
  return "seb = √(γ·R·T) = √(" + text(gas.gamma) + " · " + text(gas.gas_constant) + " J/(kg·K) · " +
         text(Kelvin(gas)) + " K) = " + WaveSpeedText(gas, separator) + " m/s, T = " + text(gas.celsius) + " °C + " +
         text(kZeroCelsius) + "\n";
}

std::string ExhaustGasProblem(const TExhaustGas& gas) {
  if (!(Kelvin(gas) > 0)) return "--egt must be above absolute zero, -273.15 °C";
  if (!(gas.gamma > 1)) return "--gamma, the ratio of the specific heats, must be greater than 1";
  if (!(gas.gas_constant > 0)) return "--gas-constant must be greater than 0";
  if (!std::isfinite(WaveSpeed(gas))) return "the wave speed of these exhaust gas values leaves the number range";
  return {};
}

}  // namespace zelvanor
