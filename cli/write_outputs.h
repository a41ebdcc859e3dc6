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
#include "output/prepared_outputs.h"

namespace zelvanor {

// "zelvanor-cli: " and `text` on standard error.
void PrintFailure(const std::string& text);

// Every byte checked: results that did not arrive are a failure.
bool WriteStandardOutput(std::string_view text);

// The report of `state` as the window's Save writes it, made ready to go
// into `path` ("-" for standard output) with the command's other outputs;
// 0 or the file error's status after the message why.
int PrepareReport(const std::string& path, const TDesignState& state, TPreparedOutputs& outputs);

// A prepared output that failed, said; the file error's status.
int OutputFailed(const std::string& failure);

// Puts every prepared output in place (output/prepared_outputs.h); 0 or
// the file error's status after the message why.
int PutOutputsInPlace(TPreparedOutputs& outputs);

}  // namespace zelvanor
