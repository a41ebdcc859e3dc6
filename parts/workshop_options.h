#pragma once

// What a builder asks of the templates beyond the design itself: the sheet
// the parts are cut from, the seam, the marks and how the parts are laid out
// and labelled. The defaults give the parts exactly as the design's numbers
// develop them, with no allowance.

#include <optional>
#include <string>

#include "parts/route.h"

namespace zelvanor {

enum class TUnits { Millimetres, Inches };

struct TFlatSize {
  double width = 0;  // mm
  double height = 0;
};

// Room between two nested parts by default, mm: for the cut's width and a
// clamp.
inline constexpr double kNestingGap = 10;
// How long a nesting looks for fewer sheets by default, s.
inline constexpr double kNestingSeconds = 10;

struct TWorkshopOptions {
  // The chamber's diameters are the gas side's (inside); a part is developed
  // on the sheet's mid-surface, half the thickness out from the inside.
  double thickness = 0;  // mm
  double seam = 0;   // width of the strip along a part's seam edge, mm; 0 for a butt weld
  // Degrees around the chamber's axis between two rolling lines on a cone;
  // 0 for none.
  double rolling_lines = 15;
  std::optional<TFlatSize> max_part;   // a larger part is split into segments that fit
  std::optional<TFlatSize> stock;      // the parts are nested onto sheets of this size
  double gap = kNestingGap;            // between two nested parts' outlines, mm
  std::string name;                    // the design's name on every piece, UTF-8
  TUnits units = TUnits::Millimetres;  // of every printed dimension; the geometry stays in mm
  // Bends along the centreline: each section is cut into pie-cut segments
  // at the bends inside it. None: the straight chamber.
  TRoute route;
  TSeamSide seam_side = TSeamSide::Inside;
};

inline constexpr const char* kDefaultDesignName = "Zelvanor design";

}  // namespace zelvanor
