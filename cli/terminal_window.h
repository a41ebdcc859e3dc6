#pragma once

// The window operations bound to a terminal: input texts come from the
// command line, result texts and colours are kept for printing, information
// messages are collected in the order they were shown.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/window_operations.h"

namespace zelvanor {

class TTerminalWindow : public TWindowOperations {
 public:
  // Starts with the window's default input texts, decimal commas replaced by
  // the separator in force.
  explicit TTerminalWindow(char32_t separator);

  bool HasInputField(std::string_view name) const;
  char32_t Separator() const { return separator_; }
  void SetInputText(std::string_view name, std::string text);

  std::string ReadFieldText(std::string_view field) override;
  void WriteFieldText(std::string_view field, const std::string& text) override;
  void SetFontColor(std::string_view control, TColor color) override;
  void ShowInformation(const std::string& text) override;

  const std::map<std::string, std::string, std::less<>>& ResultTexts() const { return result_texts_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  // Before the next Calculate in the same window: the messages shown were
  // closed.
  void ClearMessages() { messages_.clear(); }
  // The L3 and L labels are yellow: the belly length is negative.
  bool Warning() const;

 private:
  char32_t separator_;
  std::map<std::string, std::string, std::less<>> input_texts_;
  std::map<std::string, std::string, std::less<>> result_texts_;
  std::map<std::string, TColor, std::less<>> colors_;
  std::vector<std::string> messages_;
};

}  // namespace zelvanor
