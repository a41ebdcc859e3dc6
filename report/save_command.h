#pragma once

// The Save command: asks a file chooser for a path and writes the report of
// the design state into it. It reads the design state and never changes it.
// A failed file operation leaves it as an EInOutError.

#include <optional>
#include <string>

#include "engine/design_state.h"
#include "report/report_file.h"

namespace zelvanor {

// Yields the chosen path, or nothing when the user cancelled.
class TFileChooser {
 public:
  virtual ~TFileChooser() = default;
  virtual std::optional<std::string> Execute() = 0;
};

// Writes through the one report output of the program.
void SaveCommand(TFileChooser& chooser, const TDesignState& state);

// Writes through the given output.
void SaveCommand(TFileChooser& chooser, const TDesignState& state, TReportFile& output);

}  // namespace zelvanor
