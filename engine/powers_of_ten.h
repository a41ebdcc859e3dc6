#pragma once

// The three tables of powers of ten through which decimal texts are scaled:
// 10^n for n < 32, 10^(32k) for k < 16 and 10^(512k), each the extended number
// nearest to its power.

#include <cstdint>
#include <limits>

namespace zelvanor {

long double PowerOfTenLow(int n);           // 10^n, 0 <= n < 32
long double PowerOfTen32(int k);            // 10^(32k), 0 <= k < 16
long double PowerOfTen512(std::int64_t k);  // 10^(512k), k >= 0; infinity from k = 10 on

// The factors of 10^p for p >= 0, in the order in which they are applied.
struct TPowerOfTenFactors {
  long double low;
  long double mid;
  long double high;
};

inline TPowerOfTenFactors SplitPowerOfTen(std::int64_t p) {
  return {PowerOfTenLow(static_cast<int>(p % 32)), PowerOfTen32(static_cast<int>((p / 32) % 16)),
          PowerOfTen512(p / 512)};
}

}  // namespace zelvanor
