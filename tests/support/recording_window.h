#pragma once

// A window for the tests: input texts come from a map, and every text,
// colour and message the command produces is recorded.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_fields.h"
#include "engine/window_operations.h"

namespace zelvanor {

class TRecordingWindow : public TWindowOperations {
 public:
  TRecordingWindow() {
    for (const TInputField& field : kInputFields) inputs[std::string(field.name)] = std::string(field.default_text);
  }

  std::string ReadFieldText(std::string_view field) override {
    reads.emplace_back(field);
    return inputs.at(std::string(field));
  }
  void WriteFieldText(std::string_view field, const std::string& text) override { texts[std::string(field)] = text; }
  void SetFontColor(std::string_view control, TColor color) override { colors[std::string(control)] = color; }
  void ShowInformation(const std::string& text) override { messages.push_back(text); }

  std::map<std::string, std::string> inputs;
  std::vector<std::string> reads;
  std::map<std::string, std::string> texts;
  std::map<std::string, TColor> colors;
  std::vector<std::string> messages;
};

}  // namespace zelvanor
