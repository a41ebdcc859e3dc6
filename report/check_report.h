#pragma once

// Whether a report that was read can be drawn from: its results must be
// those its inputs give, and each cone's values must fit together as one
// pattern. Says what to tell the user and how the refusal ends.

#include <string>
#include <string_view>
#include <vector>

#include "engine/design_state.h"

namespace zelvanor {

enum class TReportRefusal {
  None,          // the report can be drawn from
  MessageShown,  // the window would have shown a message for these inputs
  Fault,         // the inputs run into an arithmetic fault
  BadFile,       // the report's values are not those of a design
};

struct TReportVerdict {
  TReportRefusal refusal = TReportRefusal::None;
  // The window's own texts, as it shows them: the range message, the text
  // of the error box.
  std::vector<std::string> shown;
  // The program's complaint, naming the report, or empty.
  std::string problem;
};

// `name` is the report's file as the complaint names it.
TReportVerdict CheckReport(const TDesignState& report, std::string_view name);

}  // namespace zelvanor
