#include "cli/terminal_window.h"

#include "engine/decimal_separator.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"

namespace zelvanor {

TTerminalWindow::TTerminalWindow(char32_t separator) : separator_(separator) {
  const std::string separator_text = EncodeUtf8(separator);
  for (const TInputField& field : kInputFields) {
    std::string text;
    for (char c : field.default_text) {
      if (c == ',') {
        text += separator_text;
      } else {
        text += c;
      }
    }
    input_texts_.emplace(field.name, std::move(text));
  }
}

bool TTerminalWindow::HasInputField(std::string_view name) const { return input_texts_.contains(name); }

void TTerminalWindow::SetInputText(std::string_view name, std::string text) {
  input_texts_.find(name)->second = std::move(text);
}

std::string TTerminalWindow::ReadFieldText(std::string_view field) { return input_texts_.find(field)->second; }

void TTerminalWindow::WriteFieldText(std::string_view field, const std::string& text) {
  result_texts_.insert_or_assign(std::string(field), text);
}

void TTerminalWindow::SetFontColor(std::string_view control, TColor color) {
  colors_.insert_or_assign(std::string(control), color);
}

void TTerminalWindow::ShowInformation(const std::string& text) { messages_.push_back(text); }

bool TTerminalWindow::Warning() const {
  const auto label = colors_.find(kWarningLabels[0]);
  return label != colors_.end() && label->second == clYellow;
}

}  // namespace zelvanor
