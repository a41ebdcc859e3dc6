#pragma once

#include "engine/design_state.h"
#include "engine/extended.h"

namespace zelvanor {

// v * 10 rounded to a signed 64-bit integer (ties to even), divided by 10.
inline long double RoundToTenths(long double v) {
  const long double y = Mul(v, 10);
  // k is kept as the extended value of the integer: every signed 64-bit
  // integer is exact in the 64-bit significand.
  const long double k = RoundToInteger64(y);
  return Div(k, 10);
}

// Zeroes the displayed results other than L when either validity flag is
// set, then rounds each of them to tenths. The total L is formed separately.
void FinaliseResults(TDesignState& state);

// L = (((L1 + L2) + L3) + L4) + L5 from the rounded sections.
long double TotalLength(const TDesignResults& results);

}  // namespace zelvanor
