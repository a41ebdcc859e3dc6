#include "engine/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace zelvanor {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

int BitLength(u128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(x);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// 10^n for n <= 38, the powers of ten that fit in 128 bits.
struct TTenPowers {
  u128 value[39];
  constexpr TTenPowers() : value() {
    value[0] = 1;
    for (int n = 1; n < 39; ++n) value[n] = value[n - 1] * 10;
  }
};
constexpr TTenPowers kTenPowers;

std::optional<u128> TenTo(int n) {
  if (n > 38) return std::nullopt;
  return kTenPowers.value[n];
}

struct TScaled {
  u128 floor;
  bool round_up;  // to nearest, ties to even
};

// sig * 2^e2 * 10^k as its integer part and the rounding of the rest, when
// every intermediate fits in 128 bits.
std::optional<TScaled> Scaled(std::uint64_t sig, int e2, int k) {
  const auto ten = TenTo(k < 0 ? -k : k);
  if (!ten) return std::nullopt;
  u128 numerator = sig;
  u128 denominator = 1;
  if (k >= 0) {
    if (BitLength(numerator) + BitLength(*ten) > 127) return std::nullopt;
    numerator *= *ten;
  } else {
    denominator = *ten;
  }
  if (e2 >= 0) {
    if (BitLength(numerator) + e2 > 127) return std::nullopt;
    numerator <<= e2;
  } else {
    if (BitLength(denominator) - e2 > 127) return std::nullopt;
    denominator <<= -e2;
  }
  if (k >= 0 && e2 < 0) {
    // The denominator is a power of two: a shift and a mask.
    const u128 q = numerator >> -e2;
    const u128 r = numerator & (denominator - 1);
    const u128 half = denominator >> 1;
    return TScaled{q, r > half || (r == half && (q & 1) != 0)};
  }
  const u128 q = numerator / denominator;
  const u128 r = numerator % denominator;
  const u128 rest = denominator - r;
  return TScaled{q, r > rest || (r == rest && (q & 1) != 0)};
}

std::optional<TDecimalDigits18> FastDigits(long double m) {
  // The 80-bit layout: a 64-bit significand with its leading bit explicit,
  // then the sign and a 15-bit biased exponent.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &m, sizeof bytes);
  std::uint64_t sig = 0;
  std::memcpy(&sig, bytes, sizeof sig);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  if (biased == 0 || sig == 0) return std::nullopt;  // denormals take the slow road
  const int e2 = biased - 16383 - 63;                // m = sig * 2^e2
  const int binary_exponent = e2 + 64;
  // floor(log10(m)) within one (78913 / 2^18 is just below log10 2); the
  // loop below settles it.
  int x10 = ((binary_exponent - 1) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 17 - x10;
    const auto scaled = Scaled(sig, e2, k);
    if (!scaled) return std::nullopt;
    if (scaled->floor < kTenTo17) {
      --x10;
      continue;
    }
    if (scaled->floor >= kTenTo18) {
      ++x10;
      continue;
    }
    const u128 q = scaled->floor + (scaled->round_up ? 1 : 0);
    if (q == kTenTo18) return TDecimalDigits18{kTenTo17, x10 + 2};
    return TDecimalDigits18{static_cast<std::uint64_t>(q), x10 + 1};
  }
  return std::nullopt;
}

// Through the C library's exact decimal conversion: slower, for what the
// integer arithmetic does not cover.
TDecimalDigits18 DigitsByPrintf(long double m) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", m);
  // "d.ddddddddddddddddde+XX"
  std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
  for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
  const int exponent = std::atoi(buffer + 20);
  return {digits, exponent + 1};
}

}  // namespace

TDecimalDigits18 DecimalDigits18(long double m) {
  if (const auto fast = FastDigits(m)) return *fast;
  return DigitsByPrintf(m);
}

}  // namespace zelvanor
