#pragma once

// Checks against the largest size any drawing takes.

#include <string>

#include "parts/drawing_error.h"
#include "parts/largest_drawing.h"
#include "drawing/number_text.h"

namespace zelvanor {

// Raises EDrawingError naming `what` unless 0 <= mm <= kMaxDrawingMm.
inline void CheckDrawingSize(double mm, const std::string& what) {
  if (!(mm >= 0 && mm <= kMaxDrawingMm)) {
    throw EDrawingError(what + " of " + Tenths(mm).toStdString() + " mm is too large to draw");
  }
}

}  // namespace zelvanor
