#include "engine/calculate_command.h"

#include <cstdint>

#include "engine/compute_results.h"
#include "engine/convert_inputs.h"
#include "engine/finalise_results.h"
#include "engine/format_result_text.h"
#include "engine/result_fields.h"
#include "engine/validate_inputs.h"

namespace zelvanor {

namespace {

void ShowResults(TWindowOperations& window, TDesignState& state, char32_t separator) {
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    if (i == kTotalLengthField) state.results.L = TotalLength(state.results);
    const TResultField& field = kResultFields[i];
    window.WriteFieldText(field.name, FormatResultText(field.value(state.results), separator));
  }
}

void ColourResults(TWindowOperations& window, TDesignState& state) {
  // The counter wraps instead of overflowing; only its parity is read.
  state.CalcCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(state.CalcCount) + 1U);
  for (const TResultField& field : kResultFields) window.SetFontColor(field.name, clGreen);
  if (state.CalcCount % 2 != 0) {
    for (const TResultField& field : kResultFields) window.SetFontColor(field.name, clMaroon);
  }
}

void MarkNegativeBelly(TWindowOperations& window, const TDesignState& state) {
  for (std::string_view label : kWarningLabels) window.SetFontColor(label, clBlack);
  if (state.results.L3 < 0) {
    for (std::string_view label : kWarningLabels) window.SetFontColor(label, clYellow);
  }
}

}  // namespace

void CalculateCommand(TWindowOperations& window, TDesignState& state, char32_t separator) {
  ConvertInputs(window, state, separator);
  ValidateInputs(window, state);
  ComputeResults(state.inputs, state.results);
  FinaliseResults(state);
  ShowResults(window, state, separator);
  ColourResults(window, state);
  MarkNegativeBelly(window, state);
}

}  // namespace zelvanor
