#include "report/format_fixed.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/errors.h"
#include "engine/extended.h"
#include "engine/powers_of_ten.h"

namespace zelvanor {

namespace {

// The magnitude as an integer of digits: m is about n * 10^(exponent - 17).
struct TScaledDigits {
  std::uint64_t n;
  int exponent;
};

TScaledDigits ScaledDigits(long double m) {
  int exponent = 0;
  long double s = m;
  if (m >= 10) {
    // 19728 / 65536 lies just below log10(2), so every step divides by a
    // power of ten no larger than s and s never drops below 1; the steps end
    // once s is below 16.
    for (;;) {
      const int e = std::ilogb(s);
      const int k = e * 19728 / 65536;
      if (k == 0) break;
      exponent += k;
      const TPowerOfTenFactors factors = SplitPowerOfTen(k);
      for (const long double factor : {factors.low, factors.mid, factors.high}) {
        if (factor != 1) s = s / factor;
      }
    }
  }
  // s < 16, so n < 1.6e18 fits and the rounding cannot fail.
  const long double n = s * PowerOfTenLow(17);
  return {static_cast<std::uint64_t>(RoundToInt64(n)), exponent};
}

std::uint64_t TenTo(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Cuts the last `dropped` digits off n, rounding half up on the first of
// them alone.
std::uint64_t CutDigits(std::uint64_t n, int dropped) {
  if (dropped <= 0) return n;
  const std::uint64_t unit = TenTo(dropped - 1);
  std::uint64_t kept = n / unit / 10;
  if (n / unit % 10 >= 5) ++kept;
  return kept;
}

std::string PadTo(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

std::string FixedForm(bool negative, TScaledDigits scaled, int decimals) {
  // n carries 17 - exponent decimal places; fewer than asked are filled
  // with zeros, more are cut.
  const int places = 17 - scaled.exponent;
  std::string digits;
  if (places > decimals) {
    digits = std::to_string(CutDigits(scaled.n, places - decimals));
  } else {
    digits = std::to_string(scaled.n);
    digits.append(static_cast<std::size_t>(decimals - places), '0');
  }
  const auto fraction = static_cast<std::size_t>(decimals);
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  const std::size_t integer = digits.size() - fraction;
  return std::string(negative ? "-" : "") + digits.substr(0, integer) + "." + digits.substr(integer);
}

std::string ExponentForm(bool negative, TScaledDigits scaled, int width) {
  int shown = width - 8;
  if (shown < 2) shown = 2;
  if (shown > 18) shown = 18;
  const std::string all = std::to_string(scaled.n);  // 18 or 19 digits, s >= 1
  const int length = static_cast<int>(all.size());
  // With 19 digits the cut comes one digit later and the last kept digit is
  // not shown, so 1.46e38 reads 1.4E+0038.
  const int kept_length = length == 19 ? shown + 1 : shown;
  const std::string kept = std::to_string(CutDigits(scaled.n, length - kept_length));
  // A carry into a new leading digit raises the exponent.
  const int exponent = scaled.exponent + (length - 18) + (static_cast<int>(kept.size()) - kept_length);
  std::string text(1, negative ? '-' : ' ');
  text += kept[0];
  text += '.';
  text += kept.substr(1, static_cast<std::size_t>(shown - 1));
  text += exponent < 0 ? "E-" : "E+";
  std::string exponent_digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (exponent_digits.size() < 4) exponent_digits.insert(0, 4 - exponent_digits.size(), '0');
  return text + exponent_digits;
}

}  // namespace

std::string FormatFixed(long double value, int width, int decimals) {
  if (decimals < 1) throw std::invalid_argument("FormatFixed needs at least one decimal");
  // The design state holds only finite values; anything else is a fault
  // upstream and must not become a plausible-looking number.
  if (!std::isfinite(value)) throw EInvalidOp();
  const bool negative = std::signbit(value);
  const TScaledDigits scaled = ScaledDigits(std::fabs(value));
  // An exponent of 36 or more means a magnitude of 2^120 or more.
  if (scaled.exponent >= 36) return PadTo(ExponentForm(negative, scaled, width), width);
  return PadTo(FixedForm(negative, scaled, decimals), width);
}

}  // namespace zelvanor
