#pragma once

// zelvanor-cli run in a process of its own: the test's target names the
// built driver as ZELVANOR_CLI.

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace zelvanor {

inline TProcessResult Cli(const std::vector<std::string>& arguments) { return RunProcess(ZELVANOR_CLI, arguments); }

}  // namespace zelvanor
