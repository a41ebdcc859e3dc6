#pragma once

// The largest size any drawing takes: far beyond every chamber that valid
// inputs give (some hundred metres), and small enough that page and pixel
// counts, and the writers' integer units, hold it.

#include <string>

#include "drawing/drawing_error.h"
#include "drawing/number_text.h"

namespace zelvanor {

inline constexpr double kMaxDrawingMm = 1e7;

// Raises EDrawingError naming `what` unless 0 <= mm <= kMaxDrawingMm.
inline void CheckDrawingSize(double mm, const std::string& what) {
  if (!(mm >= 0 && mm <= kMaxDrawingMm)) {
    throw EDrawingError(what + " of " + Tenths(mm).toStdString() + " mm is too large to draw");
  }
}

}  // namespace zelvanor
