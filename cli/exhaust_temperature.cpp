#include "cli/exhaust_temperature.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/decimal_separator.h"
#include "engine/number_text.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

namespace {

std::string WithSeparator(const std::string& point, char32_t separator) {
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

std::string WithSeparator(long double value, char32_t separator) {
  return WithSeparator(ShortestText(value), separator);
}

// Significant digits enough for any extended value.
constexpr int kMostDigits = 21;

}  // namespace

long double Kelvin(const TExhaustGas& gas) { return gas.celsius + kZeroCelsius; }

long double WaveSpeed(const TExhaustGas& gas) {
  const long double product = gas.gamma * gas.gas_constant;
  return std::sqrt(product * Kelvin(gas));
}

// The window's reader does not round every long text to the nearest value,
// so the texts of 1 to 21 significant digits are tried in turn for the first
// that it reads as the speed; should none, the one it reads nearest.
std::string WaveSpeedText(const TExhaustGas& gas, char32_t separator) {
  const long double speed = WaveSpeed(gas);
  std::string nearest;
  long double nearest_distance = 0;
  for (int digits = 1; digits <= kMostDigits; ++digits) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, speed, std::chars_format::general, digits);
    const std::string text = WithSeparator(std::string(buffer, written.ptr), separator);
    const std::optional<long double> read = ParseInputNumber(text, separator);
    if (!read) continue;
    if (*read == speed) return text;
    const long double distance = std::fabs(*read - speed);
    if (nearest.empty() || distance < nearest_distance) {
      nearest = text;
      nearest_distance = distance;
    }
  }
  return nearest;
}

std::string ExhaustGasLine(const TExhaustGas& gas, char32_t separator) {
  const auto text = [separator](long double value) { return WithSeparator(value, separator); };
  return "seb = √(γ·R·T) = √(" + text(gas.gamma) + " · " + text(gas.gas_constant) + " J/(kg·K) · " + text(Kelvin(gas)) +
         " K) = " + WaveSpeedText(gas, separator) + " m/s, T = " + text(gas.celsius) + " °C + " + text(kZeroCelsius) +
         "\n";
}

std::vector<std::string> ExhaustGasNote(const TExhaustGas& gas, char32_t separator) {
  const auto text = [separator](long double value) { return WithSeparator(value, separator); };
  return {"Wave velocity from the exhaust gas temperature:",
          "seb = √(γ·R·T), T in kelvin",
          "T = " + text(gas.celsius) + " °C + " + text(kZeroCelsius) + " = " + text(Kelvin(gas)) + " K",
          "γ = " + text(gas.gamma) + ", R = " + text(gas.gas_constant) + " J/(kg·K)",
          "seb = " + WaveSpeedText(gas, separator) + " m/s"};
}

std::string ExhaustGasProblem(const TExhaustGas& gas) {
  if (!(Kelvin(gas) > 0)) return "--egt must be above absolute zero, -273.15 °C";
  if (!(gas.gamma > 1)) return "--gamma, the ratio of the specific heats, must be greater than 1";
  if (!(gas.gas_constant > 0)) return "--gas-constant must be greater than 0";
  if (!std::isfinite(WaveSpeed(gas))) return "the wave speed of these exhaust gas values leaves the number range";
  return {};
}

}  // namespace zelvanor
