#pragma once

// One sheet with both patterns at true scale, for cutting
// machines: each pattern keeps its own frame (first straight edge along +x),
// only moved, so the coordinates c to f read straight off the drawing from
// its apex.

#include <QStringList>

#include <vector>

#include "drawing/pattern_figure.h"
#include "engine/design_state.h"

namespace zelvanor {

struct TSheetPattern {
  TPatternFigure figure;
  TPoint apex;  // on the sheet, mm from its bottom-left corner, y up
};

struct TSheet {
  double width = 0;  // whole mm
  double height = 0;
  std::vector<TSheetPattern> patterns;  // diffuser, then konfuzor beside or above it
  // The negative-L3 warning, when there is one, in lines of kSheetWarningEm
  // mm text that fit `warning_box` (mm, y up) above the patterns.
  QStringList warning;
  TBox warning_box;
};

inline constexpr double kSheetWarningEm = 5;

// Raises EDrawingError when a pattern does not fit together, or when the
// sheet would be larger than kMaxDrawingMm.
TSheet LayOutSheet(const TDesignResults& results);

}  // namespace zelvanor
