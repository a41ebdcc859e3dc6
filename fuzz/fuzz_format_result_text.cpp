// Every 80-bit pattern (NaNs, infinities, denormals, pseudo-denormals,
// unnormals, both signs): the result text is made without a fault, the
// shortcut for whole tenths agrees with the digit rule, and a normal value's
// text reads back through the input parser to the value shown.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/format_result_text.h"
#include "engine/parse_input_number.h"
#include "tests/engine/reference_format_result_text.h"

using namespace zelvanor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  long double value = 0;
  std::memcpy(&value, data, 10);
  const char32_t separator = size > 10 && (data[10] & 1) != 0 ? U',' : U'.';
  const std::string shown = FormatResultText(value, separator);
  if (shown != ReferenceResultText(value, separator)) std::abort();
  if (!std::isfinite(value) || (value != 0 && std::fabs(value) < LDBL_MIN)) return 0;
  const auto read_back = ParseInputNumber(shown, separator);
  if (!read_back || FormatResultText(*read_back, separator) != shown) std::abort();
  return 0;
}
