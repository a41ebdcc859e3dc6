#pragma once

// Texts on a cutting sheet and the room they take. A DXF carries no font
// metrics, so the room assumes the widest common reading: every character
// as wide as the text is high (the cell of AutoCAD's TXT font, and ezdxf's
// model when it knows no font), descenders a third of the height below the
// baseline. The SVG sets its texts no wider.

#include <string>
#include <vector>

#include "parts/geometry_types.h"

namespace zelvanor {

inline constexpr double kTextCharWidth = 1.0;      // times the height
inline constexpr double kTextDescender = 1.0 / 3;  // times the height

enum class TTextKind { Label, Seam, Warning };

struct TCuttingSheetText {
  TPoint at;          // left end of the baseline, mm on the sheet, y up
  double height = 0;  // of a capital, mm
  std::string text;   // one line, UTF-8
  TTextKind kind = TTextKind::Label;
  double angle = 0;  // of the baseline, degrees counter-clockwise about `at`: a nested part's turn
};

// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(const std::string& text);

// Lines set one under another, `height` high, in a box that keeps a
// clearance of half the height around them.
struct TTextBlock {
  std::vector<std::string> lines;
  double height = 0;
  TBox box;  // clearance included
  TTextKind kind = TTextKind::Label;
};

// The box of the lines, clearance included, with its bottom-left corner at the origin.
TBox BlockBox(const std::vector<std::string>& lines, double height);
std::vector<TCuttingSheetText> BlockTexts(const TTextBlock& block);

}  // namespace zelvanor
