#pragma once

// The outputs of one run besides its printed results: the report that the
// window's Save writes, and the drawings asked for (cli/write_drawings.h
// writes them). Each reports its own failure on standard error and gives the
// exit status that goes with it.

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/drawing_request.h"
#include "engine/design_state.h"

namespace zelvanor {

// "zelvanor-cli: " and `text` on standard error.
void PrintFailure(const std::string& text);

// Every byte checked: results that did not arrive are a failure.
bool WriteStandardOutput(std::string_view text);

// Saves the report into `path` ("-" for standard output) as the window's
// Save does; 0 or the file error's status.
int SaveReport(const std::string& path, const TDesignState& state);

}  // namespace zelvanor
