#pragma once

#include <string_view>

#include "engine/design_state.h"

namespace zelvanor {

// A line-oriented byte output for the report.
class TReportOutput {
 public:
  virtual ~TReportOutput() = default;
  virtual void WriteBytes(std::string_view bytes) = 0;
  // Ends the line with CR LF; raises a write failure that is pending.
  virtual void EndLine() = 0;
};

// Writes the 42 report lines of the inputs and results, in code page 1250.
// A failure raised at a line end ends it there; the later lines are not
// written.
void WriteReport(TReportOutput& output, const TDesignInputs& inputs, const TDesignResults& results);

}  // namespace zelvanor
