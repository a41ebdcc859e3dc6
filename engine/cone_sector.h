#pragma once

// Turns the numbers of one cone pattern into the sector that is drawn, or
// says which number does not fit the others.

#include <optional>
#include <string>

#include "engine/design_state.h"

namespace zelvanor {

// The flat pattern in its own frame: apex at the origin, first straight edge
// along the positive x axis, the sector opening counter-clockwise.
struct TConeSector {
  double outer = 0;  // a
  double inner = 0;  // b
  double sweep = 0;  // degrees, from the far end of the outer arc when that is the finer measure
};

struct TConeSectorCheck {
  std::optional<TConeSector> sector;
  char field = 0;  // the value at fault: 't' or 'a' to 'g'
  std::string problem;
};

// The values are those shown to a tenth. The sector angle t is known to
// 0.05 degrees only, which at the far end of a long arc is many millimetres,
// while (c, e) fix the same angle to within 0.07 mm there; so the drawn
// angle comes from whichever is the finer measure.
TConeSectorCheck CheckConeSector(const TConePattern& pattern);

}  // namespace zelvanor
