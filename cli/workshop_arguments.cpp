#include "cli/workshop_arguments.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "cli/option_table.h"
#include "engine/decimal_separator.h"
#include "parts/dimension_text.h"
#include "parts/largest_drawing.h"

namespace zelvanor {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Digits with at most one decimal point (or the run's separator) among or
// after them; nothing else.
std::optional<double> Decimal(std::string_view text, char32_t separator) {
  const std::string other = separator == U'.' ? std::string() : EncodeUtf8(separator);
  std::string plain;
  bool point = false;
  bool digit = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digit = true;
      ++i;
    } else if (!point && c == '.') {
      plain += '.';
      point = true;
      ++i;
    } else if (!point && !other.empty() && text.substr(i, other.size()) == other) {
      plain += '.';
      point = true;
      i += other.size();
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A length from 0 to `largest` mm.
std::string ReadLength(std::string_view option, std::string_view what, std::string_view text, char32_t separator,
                       double largest, std::string_view beyond, double& out) {
  const std::optional<double> value = Decimal(text, separator);
  if (!value) {
    if (!text.empty() && text.front() == '-' && Decimal(text.substr(1), separator)) {
      return std::string(option) + " cannot be negative: " + std::string(text);
    }
    return std::string(option) + " needs " + std::string(what) + " in mm, such as 1.5, not " + Quoted(text);
  }
  if (*value > largest) {
    return std::string(option) + " of " + std::string(text) + " mm is " + std::string(beyond) + " (at most " +
           std::to_string(static_cast<int>(largest)) + " mm)";
  }
  out = *value;
  return {};
}

}  // namespace

std::string ReadThickness(std::string_view text, char32_t separator, double& thickness) {
  return ReadLength("--sheet", "a thickness", text, separator, kMaxThickness,
                    "thicker than any sheet a chamber is rolled from", thickness);
}

std::string ReadSeamWidth(std::string_view text, char32_t separator, double& width) {
  return ReadLength("--seam", "a width", text, separator, kWidestSeam, "wider than any seam strip needs", width);
}

std::string ReadGap(std::string_view text, char32_t separator, double& gap) {
  return ReadLength("--gap", "a width", text, separator, kWidestGap, "wider than any kerf and clamp need", gap);
}

std::string ReadNestSeconds(std::string_view text, char32_t separator, double& seconds) {
  const std::optional<double> value = Decimal(text, separator);
  if (!value || !(*value > 0) || *value > kLongestNesting) {
    return "--nest-seconds needs the seconds the nesting may take, above 0 and at most 3600, not " + Quoted(text);
  }
  seconds = *value;
  return {};
}

std::string ReadRollingLines(std::string_view text, char32_t separator, double& degrees) {
  const std::optional<double> value = Decimal(text, separator);
  if (!value || (*value != 0 && (*value < 1 || *value > kWidestRollingLines))) {
    return "--rolling-lines needs 0 (none) or the degrees between two lines, from 1 to 180, not " + Quoted(text);
  }
  degrees = *value;
  return {};
}

std::string ReadFlatSize(std::string_view option, std::string_view text, char32_t separator, TFlatSize& size) {
  const std::string problem =
      std::string(option) + " needs WIDTHxHEIGHT in mm, both above 0, such as 1250x2500, not " + Quoted(text);
  const std::size_t times = text.find_first_of("xX");
  if (times == std::string_view::npos) return problem;
  const std::optional<double> width = Decimal(text.substr(0, times), separator);
  const std::optional<double> height = Decimal(text.substr(times + 1), separator);
  if (!width || !height || !(*width > 0) || !(*height > 0)) return problem;
  if (*width > kMaxDrawingMm || *height > kMaxDrawingMm) {
    return std::string(option) + " of " + std::string(text) + " mm is larger than any drawing (at most " +
           std::to_string(static_cast<long long>(kMaxDrawingMm)) + " mm a side)";
  }
  size = {*width, *height};
  return {};
}

std::string ReadUnits(std::string_view text, TUnits& units) {
  for (const TUnits each : kEveryUnit) {
    if (text == UnitName(each)) {
      units = each;
      return {};
    }
  }
  return "--units needs " + Alternatives(OptionChoices(TValueKind::Units)) + ", not " + Quoted(text);
}

std::string ReadDesignName(std::string_view text, std::string& name) {
  if (text.empty()) return "--name needs a text";
  int characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return "--name takes one line of printable text, without control characters";
    if ((byte & 0xC0) != 0x80) ++characters;
  }
  if (characters > kLongestDesignName) {
    return "--name takes at most " + std::to_string(kLongestDesignName) + " characters, not " +
           std::to_string(characters);
  }
  name = text;
  return {};
}

std::string DesignNameOfFile(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  return std::string(base);
}

}  // namespace zelvanor
