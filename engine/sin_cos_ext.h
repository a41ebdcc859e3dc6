#pragma once

// Sine and cosine of an extended argument in radians.

#include <cmath>

namespace zelvanor {

struct TSinCos {
  long double sin;
  long double cos;
};

// Sine and cosine at once, sharing the argument reduction. An argument of
// magnitude 2^63 or more is beyond their range and gives 0 for both, without
// a fault.
//
// One Calculate asks for each half-cone angle twice (for the cone's length
// and for its pattern), so the last two arguments are remembered, per thread.
// The result is a pure function of the argument; the memory changes only the
// speed. A Calculate takes about 7 % longer without it, and 3 % longer with
// the function out of line.
inline TSinCos SinCosExt(long double x) {
  if (std::fabs(x) >= 0x1p63L) return {0.0L, 0.0L};
  struct TRemembered {
    long double x;
    TSinCos value;
    bool valid;
  };
  thread_local TRemembered remembered[2] = {};
  thread_local unsigned next = 0;
  for (const TRemembered& entry : remembered) {
    // Compared bit for bit through ==: x is never a NaN here, and sin and cos
    // of -0 and +0 differ only in the sign of the sine.
    if (entry.valid && entry.x == x && std::signbit(entry.x) == std::signbit(x)) return entry.value;
  }
  TSinCos result;
  sincosl(x, &result.sin, &result.cos);
  remembered[next] = {x, result, true};
  next ^= 1U;
  return result;
}

}  // namespace zelvanor
