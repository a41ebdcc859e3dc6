#include "cli/swept_value.h"

#include <cmath>

#include "engine/decimal_separator.h"
#include "engine/input_fields.h"
#include "engine/number_text.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

namespace {

std::string WithSeparator(std::string text, char32_t separator) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, EncodeUtf8(separator));
  return text;
}

bool Swept(const TCommandLine& command, std::string_view name) {
  for (const TSweepAxis& axis : command.sweep) {
    if (axis.name == name) return true;
  }
  return false;
}

}  // namespace

TExhaustGas GasAt(const TCommandLine& command, long double celsius) {
  TExhaustGas gas = command.gas;
  gas.celsius = celsius;
  return gas;
}

void SetSweptText(TDesign& design, std::optional<TExhaustGas>& gas, std::string_view name, const std::string& text,
                  const TCommandLine& command) {
  if (name != kTemperatureVariable) {
    design.window.SetInputText(name, text);
    return;
  }
  gas = GasAt(command, ParseInputNumber(text, command.separator).value_or(0));
  design.window.SetInputText("seb", WaveSpeedText(*gas, command.separator));
}

std::vector<std::string> FixedInputs(const TCommandLine& command, const TDesign& given) {
  std::vector<std::string> inputs;
  const bool temperature = Swept(command, kTemperatureVariable) || command.exhaust;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const std::string_view name = kInputFields[i].name;
    if (Swept(command, name) || (name == "seb" && temperature)) continue;
    inputs.push_back(std::string(name) + "=" + given.window.InputTextAt(i));
  }
  if (temperature) {
    if (command.exhaust) {
      inputs.push_back("egt=" + WithSeparator(ShortestText(command.exhaust->celsius), command.separator));
    }
    inputs.push_back("gamma=" + WithSeparator(ShortestText(command.gas.gamma), command.separator));
    inputs.push_back("R=" + WithSeparator(ShortestText(command.gas.gas_constant), command.separator));
  }
  return inputs;
}

std::optional<std::string> GivenValueText(const TCommandLine& command, const TDesign& given, std::string_view name) {
  if (name != kTemperatureVariable) {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
      if (kInputFields[i].name == name) return given.window.InputTextAt(i);
    }
    return std::nullopt;
  }
  if (command.exhaust) return WithSeparator(ShortestText(command.exhaust->celsius), command.separator);
  // The temperature at which the gas carries the wave at the given seb.
  std::optional<long double> speed;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    if (kInputFields[i].name == "seb") speed = ParseInputNumber(given.window.InputTextAt(i), command.separator);
  }
  if (!speed || !(*speed > 0)) return std::nullopt;
  const long double celsius = *speed * *speed / (command.gas.gamma * command.gas.gas_constant) - kZeroCelsius;
  return WithSeparator(ExactFixed(celsius, 1), command.separator);
}

}  // namespace zelvanor
