#include "engine/validate_inputs.h"

#include "engine/input_fields.h"
#include "engine/input_ranges.h"
#include "engine/messages.h"

namespace zelvanor {

namespace {

bool Outside(long double value, TInputRange range) { return value < range.low || value > range.high; }

}  // namespace

bool InputsOutOfRange(const TDesignInputs& in) {
  bool out = false;
  for (const TInputField& field : kInputFields) out |= Outside(in.*field.value, InputRange(field, in));
  return out;
}

void ValidateInputs(TWindowOperations& window, TDesignState& state) {
  state.OutOfRange = InputsOutOfRange(state.inputs);
  if (!state.ParseFailed && state.OutOfRange) window.ShowInformation(kRangeMessage);
}

}  // namespace zelvanor
