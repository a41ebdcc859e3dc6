#include "report/report_layout.h"

#include <stdexcept>

#include "report/code_page_1250.h"

namespace zelvanor {

namespace {

constexpr std::string_view kNumber = "<number>";

std::string TrimEnd(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

TReportLine Line(std::string before, TReportValue first, std::string between, TReportValue second, TFieldShape shape,
                 std::string after) {
  TReportLine line{before, Cp1250FromUtf8(before), first, between, second, shape, after, Cp1250FromUtf8(after), {}};
  if (!first.Any()) {
    line.expected = TrimEnd(before).empty() ? "a line holding only spaces" : TrimEnd(before);
  } else {
    line.expected = before + std::string(kNumber) + (second.Any() ? between + std::string(kNumber) : "") + after;
  }
  return line;
}

std::vector<TReportLine> Layout() {
  std::vector<TReportLine> lines;
  for (const TUpperLine& upper : kUpperLines) {
    const TReportValue value{upper.input, {.chamber = upper.length}};
    lines.push_back(Line(std::string(upper.before), value, {}, {}, upper.shape, std::string(upper.after)));
  }
  static_assert(kCones.size() == 2, "the cone table has a column for each of the two cones");
  for (const TConeField& field : kConeFields) {
    const TReportValue left{nullptr, {.cone = kCones[0].pattern, .cone_value = field.value}};
    const TReportValue right{nullptr, {.cone = kCones[1].pattern, .cone_value = field.value}};
    lines.push_back(Line(std::string(kConeIndent) + field.letter + std::string(kConeGap), left, std::string(kConeGap),
                         right, kConeField, {}));
  }
  return lines;
}

}  // namespace

const std::vector<TReportLine>& ReportLayout() {
  static const std::vector<TReportLine> layout = Layout();
  return layout;
}

long double PrintedHalfUnit(long double TDesignInputs::*input) {
  for (const TUpperLine& line : kUpperLines) {
    if (line.input != input) continue;
    // One correctly rounded division, as the literal 0.05 or 0.005 would be.
    long double unit = 1;
    for (int i = 0; i < line.shape.decimals; ++i) unit *= 10;
    return 0.5L / unit;
  }
  throw std::invalid_argument("the report prints no such input");
}

}  // namespace zelvanor
