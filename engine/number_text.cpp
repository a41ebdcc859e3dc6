#include "engine/number_text.h"

#include <charconv>
#include <limits>
#include <vector>

#include "engine/errors.h"

namespace zelvanor {

namespace {

std::string Written(const std::vector<char>& buffer, std::to_chars_result result) {
  if (result.ec != std::errc()) throw Exception("a number too long to write");
  return std::string(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

template <typename Real>
std::string Shortest(Real value) {
  std::vector<char> buffer(64);
  return Written(buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), value));
}

template <typename Real>
std::string Fixed(Real value, int decimals) {
  if (decimals < 0) throw Exception("a fixed text needs zero or more decimals");
  // Sign, every digit before the point that the type can hold, the point and the decimals.
  const std::size_t size = 4 + std::numeric_limits<Real>::max_exponent10 + static_cast<std::size_t>(decimals);
  std::vector<char> buffer(size);
  return Written(
      buffer, std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals));
}

}  // namespace

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(long double value) {
  char buffer[kShortestTextSize];
  return std::string(buffer, WriteShortestText(value, buffer));
}

std::string ExactFixed(double value, int decimals) { return Fixed(value, decimals); }
std::string ExactFixed(long double value, int decimals) { return Fixed(value, decimals); }

std::string MessageNumber(double value, int decimals) {
  std::string fixed = Fixed(value, decimals);
  std::string shortest = Shortest(value);
  const bool exponent = shortest.find('e') != std::string::npos;
  return exponent && shortest.size() < fixed.size() ? shortest : fixed;
}

std::string WithoutTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos || text.find_first_of("eE") != std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace zelvanor
