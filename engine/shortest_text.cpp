#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace zelvanor {

namespace {

// Most stored values are the extended numbers nearest to a decimal of a
// few places: results rounded to tenths, inputs as typed. Such a value v is
// k / 10^d for the fewest places d at which k = round(v 10^d) divided back
// gives v again; below 10^15 its decimals are then far coarser than the
// extended numbers' spacing, so k's digits are the shortest text and the
// only one of their length. Everything else goes to std::to_chars.
constexpr int kMostPlaces = 6;
constexpr long double kPowersOfTen[kMostPlaces + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr long double kMostDigits = 1e15L;

int DigitCount(std::uint64_t k) {
  int digits = 1;
  while (k >= 10) {
    k /= 10;
    ++digits;
  }
  return digits;
}

// The digits of k, most significant first, `count` of them.
void WriteDigits(std::uint64_t k, int count, char* out) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + k % 10);
    k /= 10;
  }
}

// v = ±k / 10^places, k having no trailing zero unless places is 0.
char* WriteDecimal(bool negative, std::uint64_t k, int places, char* out) {
  const int digits = DigitCount(k);
  // The significant digits without trailing zeros, and the decimal
  // exponent of the leading one.
  std::uint64_t significant = k;
  int significant_digits = digits;
  while (significant % 10 == 0) {
    significant /= 10;
    --significant_digits;
  }
  const int exponent = digits - 1 - places;
  const int exponent_digits = std::abs(exponent) >= 100 ? 3 : 2;
  const int scientific = significant_digits + (significant_digits > 1 ? 1 : 0) + 2 + exponent_digits;
  const int fixed = places == 0 ? digits : digits > places ? digits + 1 : places + 2;

  if (negative) *out++ = '-';
  char text[24] = {};
  if (fixed <= scientific) {
    if (places == 0 || digits > places) {
      WriteDigits(k, digits, text);
      const int whole = digits - places;
      for (int i = 0; i < whole; ++i) *out++ = text[i];
      if (places > 0) {
        *out++ = '.';
        for (int i = whole; i < digits; ++i) *out++ = text[i];
      }
    } else {
      *out++ = '0';
      *out++ = '.';
      for (int i = digits; i < places; ++i) *out++ = '0';
      WriteDigits(k, digits, out);
      out += digits;
    }
    return out;
  }
  WriteDigits(significant, significant_digits, text);
  *out++ = text[0];
  if (significant_digits > 1) {
    *out++ = '.';
    for (int i = 1; i < significant_digits; ++i) *out++ = text[i];
  }
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  WriteDigits(static_cast<std::uint64_t>(std::abs(exponent)), exponent_digits, out);
  return out + exponent_digits;
}

}  // namespace

char* WriteShortestText(long double value, char* out) {
  const long double magnitude = std::fabs(value);
  if (magnitude == 0) {
    if (std::signbit(value)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  if (magnitude < kMostDigits) {
    for (int places = 0; places <= kMostPlaces; ++places) {
      const long double scaled = magnitude * kPowersOfTen[places];
      if (!(scaled < kMostDigits)) break;
      // Below 2^63 adding 2^63 leaves a spacing of one: the sum is rounded
      // to an integer.
      const long double whole = (scaled + 0x1p63L) - 0x1p63L;
      if (whole != 0 && whole / kPowersOfTen[places] == magnitude) {
        // Below 2^53 the conversion through double is exact.
        auto k = static_cast<std::uint64_t>(static_cast<double>(whole));
        int fewest = places;
        while (fewest > 0 && k % 10 == 0) {
          k /= 10;
          --fewest;
        }
        return WriteDecimal(std::signbit(value), k, fewest, out);
      }
    }
  }
  return std::to_chars(out, out + kShortestTextSize, value).ptr;
}

}  // namespace zelvanor
