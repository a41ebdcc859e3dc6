#pragma once

// Extended-precision arithmetic with the program's three faults.
//
// Every operation of the computations goes through these helpers, one
// operation per call, so that the first operation that meets a fault ends the
// command right there and nothing computed after it is stored. The checks look
// at the result and the operands instead of the processor's status flags,
// which the compiler is free to move across the arithmetic.

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/errors.h"

namespace zelvanor {

static_assert(std::numeric_limits<long double>::is_iec559 && std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the computations need the 80-bit extended format (64-bit significand)");

// The extended number nearest to pi: 3.14159265358979323851...
inline constexpr long double kPi = 0xC90FDAA22168C235p-62L;

namespace extended_detail {

// A NaN from operands that are not NaN is an invalid operation; an infinite
// result from finite operands is an overflow.
inline long double CheckResult(long double result, long double x, long double y) {
  if (std::isnan(result)) {
    if (!std::isnan(x) && !std::isnan(y)) throw EInvalidOp();
  } else if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) {
    throw EOverflow();
  }
  return result;
}

}  // namespace extended_detail

inline long double Add(long double x, long double y) { return extended_detail::CheckResult(x + y, x, y); }

inline long double Sub(long double x, long double y) { return extended_detail::CheckResult(x - y, x, y); }

inline long double Mul(long double x, long double y) { return extended_detail::CheckResult(x * y, x, y); }

inline long double Div(long double x, long double y) {
  const long double result = x / y;
  // 0/0 is invalid (a NaN); a finite non-zero value over zero is a division
  // by zero; infinity over zero stays infinity without a fault.
  if (y == 0 && std::isfinite(x) && x != 0) throw EZeroDivide();
  return extended_detail::CheckResult(result, x, y);
}

// Rounds to the nearest integer, ties to even, as an extended value; a value
// outside the signed 64-bit range cannot be held as an integer and is an
// invalid operation.
inline long double RoundToInteger64(long double x) {
  // Below 2^63 in magnitude, adding 2^63 leaves a spacing of one between
  // neighbouring values, so the sum is rounded to an integer, to nearest with
  // ties to even; the subtraction is exact. (nearbyint would do the same at
  // the price of saving and restoring the floating-point environment.)
  long double rounded = x;
  if (std::fabs(x) < 0x1p63L) rounded = std::copysign((std::fabs(x) + 0x1p63L) - 0x1p63L, x);
  if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) throw EInvalidOp();
  // An integer has no negative zero: -0 + 0 is +0.
  return rounded + 0.0L;
}

inline std::int64_t RoundToInt64(long double x) { return static_cast<std::int64_t>(RoundToInteger64(x)); }

}  // namespace zelvanor
