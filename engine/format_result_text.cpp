#include "engine/format_result_text.h"

#include <cmath>
#include <cstdint>

#include "engine/decimal_digits.h"
#include "engine/decimal_separator.h"

namespace zelvanor {

namespace {

constexpr std::uint64_t kTenTo14 = 100000000000000ULL;
constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;

// Two digits at a time through a table: the digits of every result text
// pass through here.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WriteDigitPairs(std::uint32_t value, char* out, int pairs) {
  for (int i = pairs - 1; i >= 0; --i) {
    const std::uint32_t pair = value % 100;
    value /= 100;
    out[2 * i] = kDigitPairs[2 * pair];
    out[2 * i + 1] = kDigitPairs[2 * pair + 1];
  }
}

// value < 10^15, with leading zeros, in independent halves.
void WriteFifteenDigits(std::uint64_t value, char* out) {
  const auto high = static_cast<std::uint32_t>(value / 100000000);  // 7 digits
  const auto low = static_cast<std::uint32_t>(value % 100000000);   // 8 digits
  out[0] = static_cast<char>('0' + high / 1000000);
  WriteDigitPairs(high % 1000000, out + 1, 3);
  WriteDigitPairs(low / 10000, out + 7, 2);
  WriteDigitPairs(low % 10000, out + 11, 2);
}

// Every shown result is the extended number nearest to a whole number of
// tenths k / 10. Such a value lies within 2^-64 of k / 10 relative to it, far
// closer than half a unit in the 18th digit, so its 18 digits are those of k
// and then zeros, and the text is k's digits with the last one as decimal.
// Writes the text backwards from `end` and returns its start; nullptr when
// the value is not of that kind.
char* TenthsText(long double value, char32_t separator, char* end) {
  const long double magnitude = std::fabs(value);
  if (!(magnitude >= 0.1L && magnitude < 1e14L)) return nullptr;
  const long double scaled = magnitude * 10;
  const long double whole = (scaled + 0x1p63L) - 0x1p63L;
  if (whole / 10 != magnitude) return nullptr;
  // Below 2^53 the conversion through double is exact and avoids switching
  // the x87 rounding mode for a truncating store.
  auto k = static_cast<std::uint64_t>(static_cast<double>(whole));

  char* p = end;
  const auto tenth = static_cast<char>('0' + k % 10);
  k /= 10;
  if (tenth != '0') {
    *--p = tenth;
    const TUtf8Char sep = EncodeChar(separator);
    for (int i = sep.size - 1; i >= 0; --i) *--p = sep.bytes[i];
  }
  while (k >= 100) {
    const auto pair = static_cast<unsigned>(k % 100);
    k /= 100;
    *--p = kDigitPairs[2 * pair + 1];
    *--p = kDigitPairs[2 * pair];
  }
  if (k >= 10) {
    *--p = kDigitPairs[2 * k + 1];
    *--p = kDigitPairs[2 * k];
  } else {
    *--p = static_cast<char>('0' + k);
  }
  if (value < 0) *--p = '-';
  return p;
}

// The general digit rule, for every value.
std::string GeneralText(long double value, char32_t separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // 18 digits first, then cut to 15 with the magnitude rounded half up.
  const TDecimalDigits18 d18 = DecimalDigits18(std::fabs(value));
  std::uint64_t kept = d18.digits / 1000;
  int x = d18.exponent;
  if ((d18.digits / 100) % 10 >= 5) ++kept;
  if (kept == kTenTo15) {
    kept = kTenTo14;
    ++x;
  }
  char digits[15];
  WriteFifteenDigits(kept, digits);
  int n = 15;
  while (digits[n - 1] == '0') --n;

  const TUtf8Char sep = EncodeChar(separator);

  // Longest text: sign, 15 digits, separator, zeros; or the exponent form.
  char text[48];
  int length = 0;
  auto put = [&](char c) { text[length++] = c; };
  auto put_separator = [&] {
    for (char c : sep.View()) put(c);
  };
  if (value < 0) put('-');
  if (x >= -3 && x <= 15) {
    if (x > 0) {
      for (int i = 0; i < x; ++i) put(i < n ? digits[i] : '0');
      if (n > x) {
        put_separator();
        for (int i = x; i < n; ++i) put(digits[i]);
      }
    } else {
      put('0');
      put_separator();
      for (int i = 0; i < -x; ++i) put('0');
      for (int i = 0; i < n; ++i) put(digits[i]);
    }
  } else {
    put(digits[0]);
    if (n > 1) {
      put_separator();
      for (int i = 1; i < n; ++i) put(digits[i]);
    }
    put('E');
    const std::string exponent = std::to_string(x - 1);
    for (char c : exponent) put(c);
  }
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

std::string FormatResultText(long double value, char32_t separator) {
  // Sign, 14 integer digits, a separator of up to four bytes, one decimal.
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  if (char* start = TenthsText(value, separator, end)) return std::string(start, end);
  return GeneralText(value, separator);
}

}  // namespace zelvanor
