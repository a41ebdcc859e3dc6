// zelvanor-manual-inputs FILE: writes the help2man include that explains the
// ten inputs in zelvanor-cli(1), one tbl table made from the program's own
// tables: the field names and default texts (engine/input_fields.h), the
// ranges (engine/input_ranges.h), the calculator window's captions and units
// (Unit1's layout table) and the workshop window's captions and units
// (workshop/input_rows.h). Run by the build, never installed.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Unit1/form1_layout.h"
#include "cli/exit_codes.h"
#include "engine/input_fields.h"
#include "engine/input_ranges.h"
#include "output/output_target.h"
#include "workshop/input_rows.h"

using namespace zelvanor;

namespace {

// A bound as a command line with the C locale's decimal point types it.
std::string Number(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10Lg", value);
  return text;
}

// Roff-safe: a leading dot or quote would start a request, a backslash an
// escape, and "-" is a minus sign in a command line's text; a letter beyond
// ASCII is written as its Unicode escape, which reads in any locale.
std::string Roff(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // UTF-8: a lead byte and its continuation bytes.
      const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      char32_t code = c & (0x7F >> length);
      for (int k = 1; k < length && i + 1 < text.size(); ++k) code = (code << 6) | (text[++i] & 0x3F);
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(code));
      out += escape;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (const std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
  return text;
}

// The labels on the field's line in the calculator window: those left of the
// field (caption, factor and sign) and those right of it (the unit).
struct TWindowLabels {
  std::string caption;
  std::string unit;
};

TWindowLabels WindowLabels(std::string_view field) {
  const auto layout = Form1Layout();
  const auto edit = std::ranges::find_if(
      layout, [field](const TControlSpec& c) { return c.kind == TControlKind::kEdit && c.name == field; });
  if (edit == layout.end()) {
    std::fprintf(stderr, "zelvanor-manual-inputs: the window has no field %.*s\n", static_cast<int>(field.size()),
                 field.data());
    std::exit(EXIT_FAILURE);
  }
  std::vector<TControlSpec> line;
  for (const TControlSpec& c : layout) {
    const bool same_line = c.top < edit->top + edit->height && edit->top < c.top + c.height;
    if (c.kind == TControlKind::kLabel && same_line && c.left > edit->left - 200 && c.left < edit->left + 200) {
      line.push_back(c);
    }
  }
  std::ranges::sort(line, {}, &TControlSpec::left);
  std::vector<std::string_view> before;
  std::vector<std::string_view> after;
  for (const TControlSpec& c : line) {
    // Only the labels of this field's column: its unit stands just right of
    // it, the next column's captions far beyond.
    if (c.left < edit->left) {
      before.push_back(c.text);
    } else if (c.left <= edit->left + edit->width + 16) {
      after.push_back(c.text);
    }
  }
  return {Joined(before), Joined(after)};
}

// The range with every other input at its default value; a bound that moves
// with another input is written with that input's name.
std::string RangeText(const TInputField& field) {
  TDesignInputs inputs;
  for (const TInputField& other : kInputFields) {
    std::string text(other.default_text);
    std::ranges::replace(text, ',', '.');
    inputs.*other.value = std::strtold(text.c_str(), nullptr);
  }
  const TInputRange range = InputRange(field, inputs);
  std::string high = Number(range.high);
  for (const TInputField& other : kInputFields) {
    if (other.value == field.value) continue;
    TDesignInputs moved = inputs;
    moved.*other.value += 1;
    if (InputRange(field, moved).high != range.high) {
      const long double below = inputs.*other.value - range.high;
      high = "(" + std::string(other.name) + "\\(mi" + Number(below) + ")";
    }
  }
  return Number(range.low) + "\\(en" + high;
}

std::string Table() {
  std::string roff =
      "[>DESCRIPTION]\n"
      ".SS \"The ten inputs\"\n"
      "Each input is a field of the calculator window, known on the command line\n"
      "by the field's name.\n"
      ".I Window\n"
      "is what the calculator shows beside the field (___), in Hungarian,\n"
      ".I Workshop\n"
      "the caption and unit in the workshop window. A value outside its range,\n"
      "bounds included, gives the window's message and no valid design. The\n"
      "default is the text a field holds at start; the window writes it with a\n"
      "decimal comma, the command line with the separator in force.\n"
      ".PP\n"
      ".TS\n"
      "tab(|);\n"
      "lb2 lbw(15)2 lbw(17)2 lb2 lb2 lb\n"
      "lb2 l2 l2 l2 l2 l.\n"
      "NAME|Window|Workshop|Unit|Range|Default\n"
      "_\n";
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const TInputField& field = kInputFields[i];
    const TInputRow& row = InputRows()[i];
    const TWindowLabels window = WindowLabels(field.name);
    std::string default_text(field.default_text);
    std::ranges::replace(default_text, ',', '.');
    std::string window_text = window.caption;
    // The field stands between the caption and the unit.
    window_text += " ___";
    if (!window.unit.empty()) window_text += " " + window.unit;
    roff += Roff(field.name) + "|T{\n.na\n.nh\n" + Roff(window_text) + "\nT}|T{\n.na\n.nh\n" + Roff(row.caption) + "\nT}|" +
            Roff(row.unit) + "|" + RangeText(field) + "|" + Roff(default_text) + "\n";
  }
  roff += ".TE\n";
  return roff;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelvanor-manual-inputs FILE\n");
    return kExitUsage;
  }
  const std::string path = argv[1];
  if (const int error = WriteWholeOutput(path, Table()); error != 0) {
    std::fprintf(stderr, "zelvanor-manual-inputs: cannot write %s: %s\n", path.c_str(),
                 OutputFailureReason(path, error).c_str());
    return kExitFileError;
  }
  return kExitSuccess;
}
