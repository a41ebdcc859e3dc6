// Every 80-bit pattern at the report's field shapes and beyond: a finite
// value's text keeps its sign bit, is at least as wide as the field, and in
// fixed form has exactly the requested decimals; a NaN or an infinity, which
// the design state cannot hold, is refused with the invalid-operation fault.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/errors.h"
#include "report/format_fixed.h"

using namespace zelvanor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  long double value = 0;
  std::memcpy(&value, data, 10);
  const int width = data[10] % 24;
  const int decimals = 1 + data[11] % 6;

  std::string text;
  try {
    text = FormatFixed(value, width, decimals);
  } catch (const EInvalidOp&) {
    if (std::isfinite(value)) std::abort();
    return 0;
  }
  if (!std::isfinite(value)) std::abort();
  if (text.size() < static_cast<std::size_t>(width)) std::abort();

  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) std::abort();
  if ((text[first] == '-') != static_cast<bool>(std::signbit(value))) std::abort();

  const std::size_t exponent = text.find('E');
  if (exponent == std::string::npos) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() - point - 1 != static_cast<std::size_t>(decimals)) std::abort();
    for (std::size_t i = first + (text[first] == '-' ? 1 : 0); i < text.size(); ++i) {
      if (i != point && (text[i] < '0' || text[i] > '9')) std::abort();
    }
  } else if (std::fabs(value) < 0x1p120L) {
    std::abort();  // exponent form only from 2^120 on
  }
  return 0;
}
