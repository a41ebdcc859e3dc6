#pragma once

// The cut list: what each part takes of the sheet and of the cutter.

#include <string>
#include <vector>

#include "parts/flat_part.h"
#include "parts/workshop_options.h"

namespace zelvanor {

struct TCutListRow {
  std::string part;  // its name
  double width = 0;  // flat bounding box, mm, in the part's own frame
  double height = 0;
  double outline = 0;  // length of the cut, mm
  double area = 0;     // mm²
};

struct TCutList {
  std::vector<TCutListRow> rows;
  double thickness = 0;   // mm
  double total_area = 0;  // mm²
};

TCutList MakeCutList(const std::vector<TFlatPart>& parts, const TWorkshopOptions& options);

// The cut list as CSV, one header line, then one line per part, then the
// total; in the options' units.
std::string CutListCsv(const TCutList& list, TUnits units);

}  // namespace zelvanor
