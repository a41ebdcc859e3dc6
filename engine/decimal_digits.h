#pragma once

#include <cstdint>

namespace zelvanor {

// The magnitude m of a finite, non-zero extended value rounded to 18
// significant decimal digits, to nearest with ties to even:
// m ~= digits * 10^(exponent - 18), 10^17 <= digits < 10^18.
struct TDecimalDigits18 {
  std::uint64_t digits;
  int exponent;
};

TDecimalDigits18 DecimalDigits18(long double magnitude);

}  // namespace zelvanor
