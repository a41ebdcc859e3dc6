#pragma once

// Every flat part of the chamber at true scale on one sheet, for cutting
// machines. Each part keeps its own frame, only moved (never turned), so a
// builder reads its coordinates off the file from its origin; the parts
// stand port to tailpipe in rows, each in a cell that keeps it at least
// 2 * kPartCellMargin from the next. Each carries its labels: on its own
// sheet metal where they fit, else in a band under it.

#include <string>
#include <vector>

#include "drawing/cutting_sheet_text.h"
#include "parts/chamber_model.h"
#include "parts/flat_part.h"

namespace zelvanor {

// A stock sheet's outline on the cutting sheet, on a layer of its own
// ("STOCK-1" ...) so that a CAM program shows, hides or cuts each sheet's
// parts apart and never takes the outline for a cut; its caption above it.
struct TStockOutline {
  std::string layer;
  TBox box;
  TCuttingSheetText caption;
};

struct TCuttingSheet {
  double width = 0;  // whole mm
  double height = 0;
  // In sheet coordinates (mm from the bottom-left corner, y up), port
  // first; nested, sheet by sheet.
  std::vector<TFlatPart> parts;
  std::vector<TCuttingSheetText> texts;
  std::vector<TStockOutline> stock_sheets;  // none unless nested
};

inline constexpr double kPartCellMargin = 15;            // mm
inline constexpr double kCuttingSheetWarningHeight = 5;  // mm, of the negative-L3 warning
inline constexpr double kStockSheetSpacing = 100;        // mm between two stock sheets side by side
inline constexpr double kStockCaptionHeight = 10;        // mm

// The model's parts on one sheet, labelled for its design and options:
// with a stock, its stock sheets side by side, left to right, each part
// turned and placed as the nesting lays it out; else in rows. Raises
// EDrawingError when the sheet would be larger than kMaxDrawingMm, or a
// part's texts find no room.
TCuttingSheet LayOutParts(const TChamberModel& model);

}  // namespace zelvanor
