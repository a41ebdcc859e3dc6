#include "cli/terminal_window.h"

#include <cstddef>

#include "engine/decimal_separator.h"

namespace zelvanor {

namespace {

// The command names fields by the tables' own texts, so the same address
// settles most comparisons without reading a character: a batch makes
// dozens of them per design.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.data() == b.data() || (!a.empty() && a[0] == b[0] && a == b));
}

// The place of `name` in `table`, or the table's size.
template <typename TTable>
std::size_t PlaceOf(const TTable& table, std::string_view name) {
  std::size_t i = 0;
  while (i < table.size() && !SameName(table[i].name, name)) ++i;
  return i;
}

// The same, trying `next` first and leaving it after the place found.
template <typename TTable>
std::size_t PlaceOf(const TTable& table, std::string_view name, std::size_t& next) {
  if (next >= table.size() || !SameName(table[next].name, name)) next = PlaceOf(table, name);
  return next++;
}

}  // namespace

TTerminalWindow::TTerminalWindow(char32_t separator) : separator_(separator) {
  const std::string separator_text = EncodeUtf8(separator);
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    std::string& text = input_texts_[i];
    for (char c : kInputFields[i].default_text) {
      if (c == ',') {
        text += separator_text;
      } else {
        text += c;
      }
    }
  }
}

bool TTerminalWindow::HasInputField(std::string_view name) const {
  return PlaceOf(kInputFields, name) < kInputFields.size();
}

void TTerminalWindow::SetInputText(std::string_view name, std::string text) {
  input_texts_.at(PlaceOf(kInputFields, name)) = std::move(text);
}

std::string TTerminalWindow::ReadFieldText(std::string_view field) {
  return input_texts_.at(PlaceOf(kInputFields, field, next_input_));
}

void TTerminalWindow::WriteFieldText(std::string_view field, const std::string& text) {
  result_texts_.at(PlaceOf(kResultFields, field, next_result_)) = text;
}

void TTerminalWindow::SetFontColor(std::string_view control, TColor color) {
  if (SameName(control, kWarningLabels[0])) warning_color_ = color;
}

void TTerminalWindow::ShowInformation(const std::string& text) { messages_.push_back(text); }

const std::optional<std::string>& TTerminalWindow::ResultText(std::string_view field) const {
  return result_texts_.at(PlaceOf(kResultFields, field));
}

bool TTerminalWindow::HasResults() const {
  for (const std::optional<std::string>& text : result_texts_) {
    if (text) return true;
  }
  return false;
}

}  // namespace zelvanor
