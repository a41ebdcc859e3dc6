#include "report/read_report.h"

#include <charconv>
#include <optional>
#include <vector>

#include "report/code_page_1250.h"
#include "report/report_layout.h"

namespace zelvanor {

namespace {

// A line as the terminal can show it.
std::string Shown(std::string_view line) {
  std::string out;
  for (const char ch : line.substr(0, 60)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
      continue;
    }
    const std::string_view letter = Utf8OfCp1250(ch);
    out += letter.empty() ? std::string_view("?") : letter;
  }
  return out + (line.size() > 60 ? "..." : "");
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Strips the literal, with its trailing spaces, from the front of `line`
// in either form the file may hold it.
bool StripLiteral(std::string_view& line, const std::string& utf8, const std::string& cp1250) {
  for (const std::string_view form : {TrimEnd(utf8), TrimEnd(cp1250)}) {
    if (line.substr(0, form.size()) == form) {
      line.remove_prefix(form.size());
      return true;
    }
  }
  return false;
}

std::size_t SkipSpaces(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] == ' ') ++n;
  text.remove_prefix(n);
  return n;
}

// One number as the report writes it: an optional minus, digits, a point
// and digits, or the exponent form 1.3E+0036.
std::optional<long double> TakeNumber(std::string_view& text) {
  std::size_t n = 0;
  const auto digits = [&] {
    const std::size_t from = n;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return n > from;
  };
  if (n < text.size() && text[n] == '-') ++n;
  if (!digits()) return std::nullopt;
  if (n < text.size() && text[n] == '.') {
    ++n;
    if (!digits()) return std::nullopt;
  }
  if (n < text.size() && (text[n] == 'E' || text[n] == 'e')) {
    ++n;
    if (n < text.size() && (text[n] == '+' || text[n] == '-')) ++n;
    if (!digits()) return std::nullopt;
  }
  long double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + n, value);
  if (error != std::errc() || end != text.data() + n) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

// Reads one value after at least one space; false when there is none.
bool ReadValue(std::string_view& rest, const TReportValue& target, TDesignState& state) {
  if (SkipSpaces(rest) == 0) return false;
  const std::optional<long double> value = TakeNumber(rest);
  if (!value) return false;
  (target.input != nullptr ? state.inputs.*target.input : target.result(state.results)) = *value;
  return true;
}

bool Fits(std::string_view line, const TReportLine& form, TDesignState& state) {
  if (!StripLiteral(line, form.before, form.before_cp1250)) return false;
  if (form.first.Any() && !ReadValue(line, form.first, state)) return false;
  // The gap between two values is any run of spaces, as before the first.
  if (form.second.Any() && !ReadValue(line, form.second, state)) return false;
  return line == form.after || line == form.after_cp1250;
}

}  // namespace

TDesignState ReadReport(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.push_back(TrimEnd(bytes.substr(0, end)));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }

  TDesignState state;
  const std::vector<TReportLine>& layout = ReportLayout();
  for (int i = 0; i < kReportLines; ++i) {
    const int number = i + 1;
    const TReportLine& form = layout[static_cast<std::size_t>(i)];
    if (i >= static_cast<int>(lines.size())) {
      throw EReportFormat(number, "the file ends before it; a report has " + std::to_string(kReportLines) + " lines");
    }
    const std::string_view line = lines[static_cast<std::size_t>(i)];
    if (!Fits(line, form, state)) {
      throw EReportFormat(number, "expected \"" + std::string(form.expected) + "\", found \"" + Shown(line) + "\"");
    }
  }
  for (std::size_t i = kReportLines; i < lines.size(); ++i) {
    if (!lines[i].empty()) {
      throw EReportFormat(static_cast<int>(i) + 1, "a report ends after line " + std::to_string(kReportLines) +
                                                       ", found \"" + Shown(lines[i]) + "\"");
    }
  }
  return state;
}

}  // namespace zelvanor
