#pragma once

// The window operations of the workshop window: the Calculate reads the
// input texts the form held when it started, and everything it shows is
// collected instead of reaching the screen, so that a message can stand
// beside its field rather than in a box.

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

using TInputTexts = std::array<std::string, kInputFields.size()>;

class TFormWindowOperations : public TWindowOperations {
 public:
  explicit TFormWindowOperations(TInputTexts texts) : texts_(std::move(texts)) {}

  std::string ReadFieldText(std::string_view field) override;
  void WriteFieldText(std::string_view field, const std::string& text) override;
  void SetFontColor(std::string_view control, TColor color) override;
  void ShowInformation(const std::string& text) override;

  // The field read last, which is the one whose text stopped a conversion.
  std::optional<std::size_t> LastRead() const { return last_read_; }
  const std::array<std::string, kResultFields.size()>& ResultTexts() const { return result_texts_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  // The L3 and L labels were turned yellow: the belly length is negative.
  bool Warning() const { return warning_; }
  // Where the message was shown: the field being read at that moment.
  const std::vector<std::optional<std::size_t>>& MessageFields() const { return message_fields_; }

 private:
  TInputTexts texts_;
  std::optional<std::size_t> last_read_;
  std::array<std::string, kResultFields.size()> result_texts_;
  std::vector<std::string> messages_;
  std::vector<std::optional<std::size_t>> message_fields_;
  bool warning_ = false;
};

}  // namespace zelvanor
