#pragma once

// How a part lies best on a sheet: the turns of its outline about its
// origin that give it its smallest box, or that make it fit a given size.

#include <optional>

#include "parts/flat_part.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// The exact box of the outline turned by `degrees` counter-clockwise.
TBox TurnedBounds(const TOutline& outline, double degrees);

// The turn, in degrees from 0 up to 180, whose box has the least area: one
// of the turns that lay an edge of the outline's convex hull along an axis.
double SmallestBoxTurn(const TOutline& outline);

// A turn whose box fits `size` (width along x): of the turns tried (those
// of SmallestBoxTurn, each also a quarter turn on, and every half degree)
// the one of least box area; none when no turn tried fits.
std::optional<double> TurnThatFits(const TOutline& outline, TFlatSize size);

}  // namespace zelvanor
