#pragma once

#include "engine/design_state.h"

// v * 10 rounded to a signed 64-bit integer (ties to even), divided by 10.
long double RoundToTenths(long double v);

// Zeroes the 24 displayed results when either validity flag is set, then
// rounds each of them to tenths. The total L is formed separately.
void FinaliseResults(TDesignState& state);

// L = (((L1 + L2) + L3) + L4) + L5 from the rounded sections.
long double TotalLength(const TDesignResults& results);
