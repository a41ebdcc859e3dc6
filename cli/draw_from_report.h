#pragma once

// --from-report: draws from a saved report instead of calculating, in three
// steps: read the report, check that it holds a design, draw it.

#include <string>

#include "cli/write_outputs.h"

namespace zelvanor {

// `name` holds the bytes of the report's name. A file that cannot be read,
// is larger than a report, is not a report, or holds a result its inputs do
// not give exits 3, naming the line or the value; a report of an invalid
// Calculate draws nothing and exits 1 after the window's message, or 2 after
// the fault its inputs meet.
int DrawFromReport(const std::string& name, const TDrawingRequest& request);

}  // namespace zelvanor
