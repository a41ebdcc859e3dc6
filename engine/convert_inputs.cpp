#include "engine/convert_inputs.h"

#include "engine/input_fields.h"
#include "engine/messages.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

void ConvertInputs(TWindowOperations& window, TDesignState& state, char32_t separator) {
  for (const TInputField& field : kInputFields) {
    const auto value = ParseInputNumber(window.ReadFieldText(field.name), separator);
    if (!value) {
      window.ShowInformation(kConversionMessage);
      state.ParseFailed = true;
      return;
    }
    state.inputs.*field.value = *value;
  }
  state.ParseFailed = false;
}

}  // namespace zelvanor
