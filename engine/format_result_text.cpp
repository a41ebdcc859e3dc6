#include "engine/format_result_text.h"

#include <cmath>
#include <cstdint>

#include "engine/decimal_digits.h"
#include "engine/decimal_separator.h"

namespace {

constexpr std::uint64_t kTenTo14 = 100000000000000ULL;
constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;

}  // namespace

std::string FormatResultText(long double value, char32_t separator) {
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
  std::string digits = std::to_string(kept);
  digits.erase(digits.find_last_not_of('0') + 1);
  const int n = static_cast<int>(digits.size());

  const std::string sep = EncodeUtf8(separator);
  std::string text = value < 0 ? "-" : "";
  if (x >= -3 && x <= 15) {
    if (x > 0) {
      if (n <= x) {
        text += digits;
        text.append(static_cast<std::size_t>(x - n), '0');
      } else {
        text += digits.substr(0, static_cast<std::size_t>(x));
        text += sep;
        text += digits.substr(static_cast<std::size_t>(x));
      }
    } else {
      text += "0";
      text += sep;
      text.append(static_cast<std::size_t>(-x), '0');
      text += digits;
    }
  } else {
    text += digits[0];
    if (n > 1) {
      text += sep;
      text += digits.substr(1);
    }
    text += "E";
    text += std::to_string(x - 1);
  }
  return text;
}
