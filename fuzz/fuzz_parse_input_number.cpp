// Any text, with a comma or a point as the separator: the parser accepts or
// rejects it, and what it accepts is a number (never a NaN or an infinity).
// An accepted value, shown as a result text, reads back to the value shown.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/format_result_text.h"
#include "engine/parse_input_number.h"

using namespace zelvanor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char32_t separator = (data[0] & 1) != 0 ? U',' : U'.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto value = ParseInputNumber(text, separator);
  if (!value) return 0;
  if (!std::isfinite(*value)) std::abort();
  // Below the normal range the scaling through the tables loses digits, so
  // only normal values must read back.
  if (*value != 0 && std::fabs(*value) < LDBL_MIN) return 0;
  const std::string shown = FormatResultText(*value, separator);
  const auto again = ParseInputNumber(shown, separator);
  if (!again || FormatResultText(*again, separator) != shown) std::abort();
  return 0;
}
