#pragma once

// What zelvanor-cli writes to standard error for a command line that makes
// no run: the reason on one line and where to find help, as GNU tools do.

#include <string>
#include <string_view>

namespace zelvanor {

inline constexpr std::string_view kUsageHint = "Try 'zelvanor-cli --help' for more information.\n";

inline std::string UsageMessage(std::string_view problem) {
  return "zelvanor-cli: " + std::string(problem) + "\n" + std::string(kUsageHint);
}

}  // namespace zelvanor
