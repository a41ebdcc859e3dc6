#pragma once

// The nearest place for a label's box where nothing else stands, tried on
// square rings of growing size around it: finely near it, coarser farther
// out, so that a label crowded in the middle of a wide part still finds
// the open paper beside it.

#include <functional>
#include <optional>

#include "parts/geometry_types.h"

namespace zelvanor {

// True when nothing stands in the box.
using TFreeTest = std::function<bool(const TBox&)>;

// The free place nearest `box`; with `area`, only places inside it. Empty
// when none is found within the rings' reach, or the box is larger than
// the area.
std::optional<TBox> NearestFreeBox(const TBox& box, const TFreeTest& free, const std::optional<TBox>& area = {});

// `box` moved the least way that brings it inside `area`; empty when it is
// larger than the area.
std::optional<TBox> ShiftedInto(const TBox& box, const TBox& area);

inline TBox Moved(const TBox& box, double dx, double dy) { return {box.x0 + dx, box.y0 + dy, box.x1 + dx, box.y1 + dy}; }

}  // namespace zelvanor
