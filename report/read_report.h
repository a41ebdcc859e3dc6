#pragma once

// Reads a saved report back: the 35 values of its 42 lines become the
// design state they were written from. Code page 1250 as written, or UTF-8
// after an editor has converted it; CR LF or LF; trailing spaces and
// trailing blank lines are ignored.

#include <string>
#include <string_view>

#include "engine/design_state.h"
#include "engine/errors.h"
#include "report/report_layout.h"  // kReportLines, ConeTableLine

namespace zelvanor {

class EReportFormat : public Exception {
 public:
  EReportFormat(int line, const std::string& problem)
      : Exception("line " + std::to_string(line) + " does not fit a report: " + problem), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// The inputs and results as the report holds them; flags false. Raises
// EReportFormat for the first line that does not fit.
TDesignState ReadReport(std::string_view bytes);

}  // namespace zelvanor
