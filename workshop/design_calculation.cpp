#include "workshop/design_calculation.h"

#include "engine/calculate_command.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "engine/input_ranges.h"
#include "engine/messages.h"

namespace zelvanor {

namespace {

// The range message names no field; every value outside its range gets it.
void PlaceRangeMessage(const std::string& message, const TDesignInputs& inputs, std::vector<TFieldMessage>& placed) {
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const long double value = inputs.*kInputFields[i].value;
    const TInputRange range = InputRange(kInputFields[i], inputs);
    if (value < range.low || value > range.high) placed.push_back({i, message});
  }
}

}  // namespace

TCalculation CalculateDesign(const TInputTexts& texts, char32_t separator) {
  TCalculation calculation;
  TFormWindowOperations window(texts);
  try {
    CalculateCommand(window, calculation.state, separator);
  } catch (const EMathError& fault) {
    calculation.fault = ErrorBoxText(fault.Message());
  }
  for (std::size_t i = 0; i < window.Messages().size(); ++i) {
    const std::string& message = window.Messages()[i];
    if (message == kRangeMessage) {
      PlaceRangeMessage(message, calculation.state.inputs, calculation.field_messages);
    } else {
      // The conversion message is shown while its field is being read.
      calculation.field_messages.push_back({window.MessageFields()[i].value_or(0), message});
    }
  }
  calculation.result_texts = window.ResultTexts();
  calculation.warning = window.Warning();
  return calculation;
}

}  // namespace zelvanor
