#pragma once

// A report written to memory instead of a file.

#include <string>
#include <string_view>

#include "engine/design_state.h"
#include "report/write_report.h"

namespace zelvanor {

// Collects the report's bytes with CR LF line ends; told a line number
// (counted from 1), it fails at that line end as a full disk would.
class TStringOutput : public TReportOutput {
 public:
  explicit TStringOutput(int failing_line = 0) : failing_line_(failing_line) {}
  void WriteBytes(std::string_view bytes) override;
  void EndLine() override;
  int lines() const { return lines_; }

  std::string text;

 private:
  int failing_line_;
  int lines_ = 0;
};

// The report of the state, as its file would hold it.
std::string ReportText(const TDesignState& state);

}  // namespace zelvanor
