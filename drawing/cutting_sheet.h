#pragma once

// Every flat part of the chamber at true scale on one sheet, for cutting
// machines. Each part keeps its own frame, only moved (never turned), so a
// builder reads its coordinates off the file from its origin; the parts
// stand port to tailpipe in rows, each in a cell that keeps it at least
// 2 * kPartCellMargin from the next. Each carries its labels: on its own
// sheet metal where they fit, else in a band under it.

#include <vector>

#include "drawing/cutting_sheet_text.h"
#include "parts/chamber_model.h"
#include "parts/flat_part.h"

namespace zelvanor {

struct TCuttingSheet {
  double width = 0;  // whole mm
  double height = 0;
  std::vector<TFlatPart> parts;  // in sheet coordinates (mm from the bottom-left corner, y up), port first
  std::vector<TCuttingSheetText> texts;
};

inline constexpr double kPartCellMargin = 15;            // mm
inline constexpr double kCuttingSheetWarningHeight = 5;  // mm, of the negative-L3 warning

// The model's parts on one sheet, labelled for its design and options.
// Raises EDrawingError when the sheet would be larger than kMaxDrawingMm,
// or a part's texts find no room.
TCuttingSheet LayOutParts(const TChamberModel& model);

}  // namespace zelvanor
