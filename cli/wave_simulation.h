#pragma once

// The design that the exhaust pulse's simulation runs through: the
// Calculate of the given input texts as the window runs it, then the
// chamber's shape and what the formula says of it. The command line's run
// and the workshop's Waves view both start the simulation from this.

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/wave_plots.h"
#include "engine/design_state.h"
#include "waves/chamber_run.h"

namespace zelvanor {

struct TWaveDesign {
  // The window's messages about the texts, or the error box of a fault:
  // either leaves nothing to simulate.
  std::vector<std::string> messages;
  std::optional<std::string> fault;
  TDesignState state;
  TFormulaWave formula;
  double open_angle = 0;  // szog, degrees

  bool Simulable() const { return messages.empty() && !fault; }
};

TWaveDesign WaveDesign(const TCommandLine& command);

// The notes first, as comment lines, so that no reader of the numbers
// misses what the model leaves out; then the CSV.
std::string Commented(const std::vector<std::string>& notes, const std::string& csv);

// What --waves writes into a .csv: the run's notes as comment lines, then
// the trace.
std::string WaveTraceFile(const TWaveRun& run, const TFormulaWave& formula);

}  // namespace zelvanor
