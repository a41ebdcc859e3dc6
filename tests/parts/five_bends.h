#pragma once

// A route with five bends, two of them rolled, that several of the parts
// tests build their chamber along.

#include "parts/route.h"

namespace zelvanor {

inline const TRoute kFiveBends = {{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}};

}  // namespace zelvanor
