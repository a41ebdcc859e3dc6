#pragma once

// Where the texts of the DXF stand on the sheet. A DXF carries no font
// metrics, so the layout assumes the widest common reading: every character
// as wide as the text is high (the cell of AutoCAD's TXT font, and ezdxf's
// model when it knows no font), descenders a third of the height below the
// baseline.

#include <string>
#include <vector>

#include "drawing/sheet_layout.h"
#include "engine/design_state.h"

namespace zelvanor {

inline constexpr double kDxfCharWidth = 1.0;      // times the height
inline constexpr double kDxfDescender = 1.0 / 3;  // times the height

struct TDxfText {
  TPoint at;          // left end of the baseline, mm on the sheet
  double height = 0;  // of a capital, mm
  std::string text;   // plain ASCII, which every reader decodes alike
};

// The box a text covers under that model.
TBox DxfTextBox(const TDxfText& text);

// Each pattern's name and sizes, and the warning of a negative L3, placed
// so that none overlaps another, a cut line or the sheet's edge: a pattern's
// label on its own sheet metal where it fits, everything else in the free
// room of the sheet (its margins, the hole of a ring), smaller where room is
// short. Raises EDrawingError when even small texts find no room.
std::vector<TDxfText> DxfLabels(const TSheet& sheet, const TDesignResults& results);

}  // namespace zelvanor
