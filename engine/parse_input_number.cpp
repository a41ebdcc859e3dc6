#include "engine/parse_input_number.h"

#include <cstdint>

#include "engine/decimal_separator.h"
#include "engine/extended.h"
#include "engine/powers_of_ten.h"

namespace zelvanor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits are taken only while the exponent read so far is below
// this; a further digit is left over and spoils the text.
constexpr int kExponentLimit = 500;

class TTextCursor {
 public:
  explicit TTextCursor(std::string_view text) : text_(text) {}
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
  std::string_view TakeDigits() {
    const std::size_t start = pos_;
    while (IsDigit(Peek())) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  void SkipSpaces() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

[[gnu::always_inline]] inline long double ApplyFactor(long double value, long double factor, bool multiply) {
  if (factor == 1) return value;
  return multiply ? Mul(value, factor) : Div(value, factor);
}

// Scales by 10^p through the three tabulated factors, multiplying for a
// positive p and dividing for a negative one; factors of one are skipped.
long double ScaleByPowerOfTen(long double value, std::int64_t p) {
  if (p == 0) return value;
  const bool multiply = p > 0;
  const TPowerOfTenFactors factors = SplitPowerOfTen(multiply ? p : -p);
  value = ApplyFactor(value, factors.low, multiply);
  value = ApplyFactor(value, factors.mid, multiply);
  return ApplyFactor(value, factors.high, multiply);
}

// The digits read as one integer, left to right, each step ten times the
// value so far plus the digit in extended precision. While the value stays
// below 2^64 every step is exact, so a 64-bit integer carries it until then.
long double DigitsValue(std::string_view integer_digits, std::string_view fraction_digits) {
  std::uint64_t exact = 0;
  long double value = 0;
  bool exact_so_far = true;
  for (std::string_view run : {integer_digits, fraction_digits}) {
    for (char c : run) {
      const auto digit = static_cast<unsigned>(c - '0');
      if (exact_so_far && exact <= (UINT64_MAX - digit) / 10) {
        exact = exact * 10 + digit;
        continue;
      }
      if (exact_so_far) value = static_cast<long double>(exact);
      exact_so_far = false;
      value = Add(Mul(value, 10), digit);
    }
  }
  return exact_so_far ? static_cast<long double>(exact) : value;
}

}  // namespace

std::optional<long double> ParseInputNumber(std::string_view text, char32_t separator) {
  const TUtf8Char separator_text = EncodeChar(separator);
  TTextCursor cursor(text);
  cursor.SkipSpaces();

  bool negative = false;
  if (cursor.Take('-')) {
    negative = true;
  } else {
    cursor.Take('+');
  }

  const std::string_view integer_digits = cursor.TakeDigits();
  std::string_view fraction_digits;
  const bool has_separator = cursor.Take(separator_text.View());
  if (has_separator) fraction_digits = cursor.TakeDigits();
  if (integer_digits.empty() && !has_separator) return std::nullopt;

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

  try {
    const long double digits = DigitsValue(integer_digits, fraction_digits);
    const auto places = static_cast<std::int64_t>(fraction_digits.size());
    const long double value = ScaleByPowerOfTen(digits, exponent - places);
    return negative ? -value : value;
  } catch (const EMathError&) {
    // Only overflow can get here: the value left the extended range.
    return std::nullopt;
  }
}

}  // namespace zelvanor
