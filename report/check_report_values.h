#pragma once

// Whether the results a report holds are those its inputs give: the
// Calculate is run again from the report's ten inputs and every result is
// compared with it at the report's precision, so an edited or damaged
// report is not taken for a design.

#include <optional>
#include <string>

#include "engine/design_state.h"

namespace zelvanor {

struct TReportCheck {
  // The window's range message applies to the report's inputs.
  bool inputs_out_of_range = false;
  // The message of the arithmetic fault the inputs run into.
  std::optional<std::string> fault;
  // Every result is zero: the Calculate before the Save had unreadable input.
  bool no_results = false;
  // The first result that its inputs do not give, e.g.
  // "D3 is 75.0 in the report, its inputs give 112.5".
  std::optional<std::string> disagreement;

  bool Agrees() const { return !inputs_out_of_range && !fault && !no_results && !disagreement; }
};

// A result agrees when it is a tenth that the window could have shown for
// some inputs that the report's would print as: the report prints the
// physical inputs to a tenth and the ratios to a hundredth, so the window
// may have computed from inputs up to half a unit of that last digit away,
// and it rounds each result to a tenth. L agrees when it is exactly the sum
// of the report's own L1 to L5, as the window forms it.
TReportCheck CheckReportValues(const TDesignState& report);

}  // namespace zelvanor
