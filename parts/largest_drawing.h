#pragma once

// The largest size any drawing takes: far beyond every chamber that valid
// inputs give (some hundred metres), and small enough that page and pixel
// counts, and the writers' integer units, hold it.

namespace zelvanor {

inline constexpr double kMaxDrawingMm = 1e7;

}  // namespace zelvanor
