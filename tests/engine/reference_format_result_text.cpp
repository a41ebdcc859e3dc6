#include "tests/engine/reference_format_result_text.h"

#include <cmath>
#include <cstdint>

#include "engine/decimal_separator.h"
#include "tests/engine/reference_decimal_digits.h"

namespace zelvanor {

std::string ReferenceResultText(long double value, char32_t separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // 18 digits, then 15 with the magnitude rounded half up on the 16th;
  // |value| ~= 0.digits * 10^point.
  const TDecimalDigits18 d18 = ReferenceDecimalDigits18(std::fabs(value));
  std::string digits = std::to_string(d18.digits / 1000 + ((d18.digits / 100) % 10 >= 5 ? 1 : 0));
  int point = d18.exponent;
  if (digits.size() == 16) {  // 999999999999999.5 became 10^15
    digits.pop_back();
    ++point;
  }
  while (digits.back() == '0') digits.pop_back();

  const std::string sep = EncodeUtf8(separator);
  std::string text = value < 0 ? "-" : "";
  if (point > 15 || point < -3) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += sep + digits.substr(1);
    return text + "E" + std::to_string(point - 1);
  }
  if (point <= 0) return text + "0" + sep + std::string(static_cast<std::size_t>(-point), '0') + digits;
  const auto whole = static_cast<std::size_t>(point);
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + sep + digits.substr(whole);
}

}  // namespace zelvanor
