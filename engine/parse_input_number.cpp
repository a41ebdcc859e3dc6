#include "engine/parse_input_number.h"

#include <cstdint>

#include "engine/decimal_separator.h"
#include "engine/extended.h"
#include "engine/powers_of_ten.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits are taken only while the exponent read so far is below
// this; a further digit is left over and spoils the text.
constexpr int kExponentLimit = 500;

class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool Take(std::string_view s) {
    if (text_.size() - pos_ < s.size() || text_.compare(pos_, s.size(), s) != 0) return false;
    pos_ += s.size();
    return true;
  }
  char Next() { return text_[pos_++]; }
  void SkipSpaces() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Scales by 10^p through the three tabulated factors, multiplying for a
// positive p and dividing for a negative one; factors of one are skipped.
long double ScaleByPowerOfTen(long double value, std::int64_t p) {
  if (p == 0) return value;
  const std::int64_t magnitude = p < 0 ? -p : p;
  const TPowerOfTenFactors factors = SplitPowerOfTen(magnitude);
  for (long double factor : {factors.low, factors.mid, factors.high}) {
    if (factor == 1) continue;
    value = p > 0 ? Mul(value, factor) : Div(value, factor);
  }
  return value;
}

}  // namespace

std::optional<long double> ParseInputNumber(std::string_view text, char32_t separator) {
  const TUtf8Char separator_text = EncodeChar(separator);
  TextCursor cursor(text);
  cursor.SkipSpaces();

  bool negative = false;
  if (cursor.Take('-')) {
    negative = true;
  } else {
    cursor.Take('+');
  }

  try {
    // Ten times the value so far plus the digit, in extended precision.
    // While the value stays below 2^64 every step is exact, so a 64-bit
    // integer holds it until then and gives the same value.
    std::uint64_t exact = 0;
    bool exact_so_far = true;
    long double value = 0;
    bool has_mantissa = false;
    std::int64_t fraction_digits = 0;
    auto take_digits = [&](bool after_separator) {
      while (IsDigit(cursor.Peek())) {
        const auto digit = static_cast<unsigned>(cursor.Next() - '0');
        if (exact_so_far && exact <= (UINT64_MAX - digit) / 10) {
          exact = exact * 10 + digit;
        } else {
          if (exact_so_far) value = static_cast<long double>(exact);
          exact_so_far = false;
          value = Add(Mul(value, 10), digit);
        }
        has_mantissa = true;
        if (after_separator) ++fraction_digits;
      }
    };
    take_digits(false);
    if (cursor.Take(separator_text.View())) {
      has_mantissa = true;
      take_digits(true);
    }
    if (!has_mantissa) return std::nullopt;

    std::int64_t exponent = 0;
    if (cursor.Take('E') || cursor.Take('e')) {
      bool exponent_negative = false;
      if (cursor.Take('-')) {
        exponent_negative = true;
      } else {
        cursor.Take('+');
      }
      while (exponent < kExponentLimit && IsDigit(cursor.Peek())) {
        exponent = exponent * 10 + (cursor.Next() - '0');
      }
      if (exponent_negative) exponent = -exponent;
    }

    cursor.SkipSpaces();
    if (!cursor.AtEnd()) return std::nullopt;

    if (exact_so_far) value = static_cast<long double>(exact);
    value = ScaleByPowerOfTen(value, exponent - fraction_digits);
    return negative ? -value : value;
  } catch (const EMathError&) {
    // Only overflow can get here: the value left the extended range.
    return std::nullopt;
  }
}
