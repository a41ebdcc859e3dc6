#pragma once

// The variables a sweep, a solve or a batch column may set: the ten input
// fields, and the exhaust gas temperature egt, which sets seb as --egt does
// (cli/exhaust_temperature.h) with the gas values given.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/design_line.h"
#include "cli/exhaust_temperature.h"

namespace zelvanor {

inline constexpr std::string_view kTemperatureVariable = "egt";

// Sets variable `name` of `design` to `text`: an input field's text, or for
// egt the temperature `gas` is set to and the seb it gives.
void SetSweptText(TDesign& design, std::optional<TExhaustGas>& gas, std::string_view name, const std::string& text,
                  const TCommandLine& command);

// The gas at `celsius` with the command's gamma and R.
TExhaustGas GasAt(const TCommandLine& command, long double celsius);

// NAME=TEXT of every input the sweep holds fixed, as `given` holds it; seb
// is named by the temperature it comes from.
std::vector<std::string> FixedInputs(const TCommandLine& command, const TDesign& given);

// The text of variable `name` in the design given: its field's text, or the
// temperature given with --egt, or the one at which the gas has the given
// seb; nothing when there is none.
std::optional<std::string> GivenValueText(const TCommandLine& command, const TDesign& given, std::string_view name);

}  // namespace zelvanor
