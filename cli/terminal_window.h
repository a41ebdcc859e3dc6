#pragma once

// The window operations bound to a terminal: input texts come from the
// command line, result texts and colours are kept for printing, information
// messages are collected in the order they were shown.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_fields.h"
#include "engine/result_fields.h"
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

  // The text a result field shows; nothing before a Calculate has shown it.
  const std::optional<std::string>& ResultText(std::string_view field) const;
  // The texts of the fields by their places in kInputFields and
  // kResultFields.
  const std::string& InputTextAt(std::size_t place) const { return input_texts_[place]; }
  const std::optional<std::string>& ResultTextAt(std::size_t place) const { return result_texts_[place]; }
  bool HasResults() const;
  const std::vector<std::string>& Messages() const { return messages_; }
  // Before the next Calculate in the same window: the messages shown were
  // closed.
  void ClearMessages() { messages_.clear(); }
  // The L3 and L labels are yellow: the belly length is negative.
  bool Warning() const { return warning_color_ == clYellow; }

 private:
  // Fields by their place in the input and result tables: a batch runs
  // many Calculates, and these stay flat.
  char32_t separator_;
  std::array<std::string, kInputFields.size()> input_texts_;
  std::array<std::optional<std::string>, kResultFields.size()> result_texts_;
  // The Calculate reads and writes the fields in the tables' order: the
  // places after the last ones named are tried first.
  std::size_t next_input_ = 0;
  std::size_t next_result_ = 0;
  // Only the colour of the first warning label is ever asked for.
  std::optional<TColor> warning_color_;
  std::vector<std::string> messages_;
};

}  // namespace zelvanor
