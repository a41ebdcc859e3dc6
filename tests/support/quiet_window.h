#pragma once

// A window that answers every read with the field's default text and lets
// everything the command shows go, for timing the command alone.

#include <string>
#include <string_view>

#include "engine/input_fields.h"
#include "engine/window_operations.h"

namespace zelvanor {

class TQuietWindow : public TWindowOperations {
 public:
  std::string ReadFieldText(std::string_view field) override {
    for (const TInputField& input : kInputFields) {
      if (input.name == field) return std::string(input.default_text);
    }
    return {};
  }
  void WriteFieldText(std::string_view, const std::string&) override {}
  void SetFontColor(std::string_view, TColor) override {}
  void ShowInformation(const std::string&) override {}
};

}  // namespace zelvanor
