#include "parts/route.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

namespace {

// The bend as it was given: the shortest text that reads back as it.
std::string Given(double value) { return ShortestText(value); }

std::optional<double> Number(std::string_view text, char32_t separator) {
  const std::optional<long double> value = ParseInputNumber(text, separator);
  if (!value || !std::isfinite(static_cast<double>(*value))) return std::nullopt;
  return static_cast<double>(*value);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<TSeamSide> SeamSideNamed(std::string_view name) {
  for (const TSeamSideName& row : kSeamSideNames) {
    if (row.name == name) return row.side;
  }
  return std::nullopt;
}

std::string_view SeamSideName(TSeamSide side) {
  for (const TSeamSideName& row : kSeamSideNames) {
    if (row.side == side) return row.name;
  }
  return kSeamSideNames[0].name;
}

std::string BendName(int number, const TBend& bend) {
  return "bend " + std::to_string(number) + " (" + Given(bend.position) + " mm, " + Given(bend.angle) + "\u00b0)";
}

std::optional<std::string> ReadBend(std::string_view text, char32_t separator, TBend& bend) {
  std::vector<std::string_view> fields;
  for (std::size_t from = 0;;) {
    const std::size_t colon = text.find(':', from);
    fields.push_back(text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
    if (colon == std::string_view::npos) break;
    from = colon + 1;
  }
  const std::string quoted = "\"" + std::string(text) + "\"";
  if (fields.size() < 2 || fields.size() > 3) return "a bend is POS:ANGLE or POS:ANGLE:ROLL, not " + quoted;
  const std::optional<double> position = Number(fields[0], separator);
  const std::optional<double> angle = Number(fields[1], separator);
  const std::optional<double> roll = fields.size() == 3 ? Number(fields[2], separator) : std::optional<double>(0);
  if (!position || !angle || !roll) return "a bend needs numbers for POS:ANGLE[:ROLL]: " + quoted;
  if (!(*angle > 0 && *angle < 180)) return "a bend's ANGLE lies between 0 and 180 degrees: " + quoted;
  bend = {*position, *angle, *roll};
  return std::nullopt;
}

std::optional<std::string> ReadRoute(std::string_view text, char32_t separator, TRoute& route) {
  route.clear();
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trimmed(line);
    if (line.empty()) continue;
    TBend bend;
    if (const std::optional<std::string> problem = ReadBend(line, separator, bend)) {
      return "line " + std::to_string(number) + ": " + *problem;
    }
    route.push_back(bend);
  }
  return std::nullopt;
}

}  // namespace zelvanor
