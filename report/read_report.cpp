#include "report/read_report.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// The six letters beyond ASCII that the report's texts use, in UTF-8 and in
// code page 1250.
constexpr std::array<std::pair<std::string_view, char>, 6> kLetters{{
    {"\xC3\xA1", '\xE1'},  // á
    {"\xC3\xA9", '\xE9'},  // é
    {"\xC3\x89", '\xC9'},  // É
    {"\xC3\xB6", '\xF6'},  // ö
    {"\xC5\x91", '\xF5'},  // ő
    {"\xC3\xBA", '\xFA'},  // ú
}};

std::string Cp1250(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    bool mapped = false;
    for (const auto& [sequence, byte] : kLetters) {
      if (utf8.substr(i, sequence.size()) == sequence) {
        out += byte;
        i += sequence.size() - 1;
        mapped = true;
        break;
      }
    }
    if (!mapped) out += utf8[i];
  }
  return out;
}

// A line as the terminal can show it.
std::string Shown(std::string_view line) {
  std::string out;
  for (const char ch : line.substr(0, 60)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
      continue;
    }
    bool mapped = false;
    for (const auto& [sequence, code] : kLetters) {
      if (code == ch) {
        out += sequence;
        mapped = true;
      }
    }
    if (!mapped) out += '?';
  }
  return out + (line.size() > 60 ? "..." : "");
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Strips `prefix` (UTF-8 in the source, code page 1250 or UTF-8 in the
// file) from the front of `line`.
bool StripPrefix(std::string_view& line, std::string_view prefix) {
  for (const std::string& form : {std::string(prefix), Cp1250(prefix)}) {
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

using TTarget = long double* (*)(TDesignState&);

enum class TKind { Blank, Literal, Value, Cone };

struct TLineForm {
  TKind kind = TKind::Blank;
  std::string_view prefix;  // the literal before the value, or the whole literal
  std::string_view suffix;
  TTarget first = nullptr;
  TTarget second = nullptr;  // the konfuzor's value on a cone table line
  std::string_view shown;    // what the line looks like, for the message
};

TLineForm Blank() { return {TKind::Blank, {}, {}, nullptr, nullptr, "a line holding only spaces"}; }
TLineForm Literal(std::string_view text) { return {TKind::Literal, text, {}, nullptr, nullptr, text}; }
TLineForm Value(std::string_view prefix, TTarget target, std::string_view suffix, std::string_view shown) {
  return {TKind::Value, prefix, suffix, target, nullptr, shown};
}
TLineForm Cone(std::string_view prefix, TTarget diffuzor, TTarget konfuzor, std::string_view shown) {
  return {TKind::Cone, prefix, {}, diffuzor, konfuzor, shown};
}

#define FIELD(path) [](TDesignState& s) { return &s.path; }

const std::array<TLineForm, kReportLines>& Layout() {
  static const std::array<TLineForm, kReportLines> layout{
      Blank(), Blank(), Blank(), Blank(),
      Literal("      BEMENETI ADATOK :"),
      Blank(),
      Value("      Fordulatszám =", FIELD(inputs.ford), " 1/min", "      Fordulatszám =  <number> 1/min"),
      Value("      Főtengely elfordulás =", FIELD(inputs.szog), " fok", "      Főtengely elfordulás = <number> fok"),
      Value("      Gázsebesség =", FIELD(inputs.seb), " m/s", "      Gázsebesség =  <number> m/s"),
      Value("      D1 =", FIELD(inputs.d1), " mm", "      D1 =  <number> mm"),
      Value("      D3 = D1 *", FIELD(inputs.d3), "", "      D3 = D1 * <number>"),
      Value("      D5 = D1 *", FIELD(inputs.d5), "", "      D5 = D1 * <number>"),
      Value("      L1 = D1 *", FIELD(inputs.l1), "", "      L1 = D1 * <number>"),
      Value("      L5 = D5 *", FIELD(inputs.l5), "", "      L5 = D5 * <number>"),
      Value("      Diffúzor félkúpszög =", FIELD(inputs.dsz), " fok", "      Diffúzor félkúpszög =  <number> fok"),
      Value("      Konfúzor félkúpszög =", FIELD(inputs.ksz), " fok", "      Konfúzor félkúpszög =  <number> fok"),
      Blank(), Blank(), Blank(),
      Literal("      EREDMÉNYEK :"),
      Blank(),
      Value("      D3 =", FIELD(results.D3), " mm", "      D3 = <number> mm"),
      Value("      D5 =", FIELD(results.D5), " mm", "      D5 = <number> mm"),
      Value("      L1 =", FIELD(results.L1), " mm", "      L1 = <number> mm"),
      Value("      L2 =", FIELD(results.L2), " mm", "      L2 = <number> mm"),
      Value("      L3 =", FIELD(results.L3), " mm", "      L3 = <number> mm"),
      Value("      L4 =", FIELD(results.L4), " mm", "      L4 = <number> mm"),
      Value("      L5 =", FIELD(results.L5), " mm", "      L5 = <number> mm"),
      Value("      L  =", FIELD(results.L), " mm", "      L  = <number> mm"),
      Value("      Lr =", FIELD(results.Lr), " mm", "      Lr = <number> mm"),
      Blank(), Blank(),
      Literal("                Diffúzor      Konfúzor"),
      Blank(),
      Cone("      t", FIELD(results.diffuzor.t), FIELD(results.konfuzor.t), "      t    <number>    <number>"),
      Cone("      a", FIELD(results.diffuzor.a), FIELD(results.konfuzor.a), "      a    <number>    <number>"),
      Cone("      b", FIELD(results.diffuzor.b), FIELD(results.konfuzor.b), "      b    <number>    <number>"),
      Cone("      c", FIELD(results.diffuzor.c), FIELD(results.konfuzor.c), "      c    <number>    <number>"),
      Cone("      d", FIELD(results.diffuzor.d), FIELD(results.konfuzor.d), "      d    <number>    <number>"),
      Cone("      e", FIELD(results.diffuzor.e), FIELD(results.konfuzor.e), "      e    <number>    <number>"),
      Cone("      f", FIELD(results.diffuzor.f), FIELD(results.konfuzor.f), "      f    <number>    <number>"),
      Cone("      g", FIELD(results.diffuzor.g), FIELD(results.konfuzor.g), "      g    <number>    <number>"),
  };
  return layout;
}

#undef FIELD

// Reads one value after at least one space; false when there is none.
bool ReadValue(std::string_view& rest, TTarget target, TDesignState& state) {
  if (SkipSpaces(rest) == 0) return false;
  const std::optional<long double> value = TakeNumber(rest);
  if (!value) return false;
  *target(state) = *value;
  return true;
}

bool Fits(std::string_view line, const TLineForm& form, TDesignState& state) {
  switch (form.kind) {
    case TKind::Blank:
      return line.empty();
    case TKind::Literal:
      return StripPrefix(line, form.prefix) && line.empty();
    case TKind::Value:
      return StripPrefix(line, form.prefix) && ReadValue(line, form.first, state) && line == form.suffix;
    case TKind::Cone:
      return StripPrefix(line, form.prefix) && ReadValue(line, form.first, state) &&
             ReadValue(line, form.second, state) && line.empty();
  }
  return false;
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
  const auto& layout = Layout();
  for (int i = 0; i < kReportLines; ++i) {
    const int number = i + 1;
    const TLineForm& form = layout[static_cast<std::size_t>(i)];
    if (i >= static_cast<int>(lines.size())) {
      throw EReportFormat(number, "the file ends before it; a report has " + std::to_string(kReportLines) + " lines");
    }
    const std::string_view line = lines[static_cast<std::size_t>(i)];
    if (!Fits(line, form, state)) {
      throw EReportFormat(number, "expected \"" + std::string(form.shown) + "\", found \"" + Shown(line) + "\"");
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

int ConeTableLine(char field) {
  const std::string_view letters = "tabcdefg";
  const std::size_t at = letters.find(field);
  return at == std::string_view::npos ? 0 : 35 + static_cast<int>(at);
}
