#pragma once

// One Calculate of the form's input texts, from the all-zero state of a
// fresh start, as the command line runs it: the same command through the
// same four operations, so the state holds the calculator's values to the
// bit.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/design_state.h"
#include "engine/result_fields.h"
#include "workshop/form_window_operations.h"

namespace zelvanor {

struct TFieldMessage {
  std::size_t field;     // in kInputFields
  std::string message;   // the engine's own text (Hungarian, UTF-8)
};

struct TCalculation {
  TDesignState state;
  // The texts the calculator writes into its result fields; empty when the
  // Calculate ended before showing them.
  std::array<std::string, kResultFields.size()> result_texts;
  // Every message the Calculate showed, beside the field it is about: the
  // unreadable text, or each value outside its range.
  std::vector<TFieldMessage> field_messages;
  // The error box's text of an arithmetic fault that ended the Calculate.
  std::optional<std::string> fault;
  bool warning = false;  // L3 < 0

  bool Valid() const { return field_messages.empty() && !fault; }
};

TCalculation CalculateDesign(const TInputTexts& texts, char32_t separator);

}  // namespace zelvanor
