#include "tests/support/design_for.h"

#include "engine/calculate_command.h"
#include "engine/errors.h"
#include "tests/support/recording_window.h"

namespace zelvanor {

TDesignState DesignFor(const TTexts& texts, std::vector<std::string>* messages) {
  TRecordingWindow window;
  for (const auto& [name, text] : texts) window.inputs[name] = text;
  TDesignState state;
  CalculateCommand(window, state, U',');
  if (messages) *messages = window.messages;
  return state;
}

TDesignState CalculateHeadless(const TInputTexts& texts, char32_t separator) {
  TRecordingWindow window;
  for (const auto& [name, text] : texts) window.inputs[name] = text;
  TDesignState state;
  try {
    CalculateCommand(window, state, separator);
  } catch (const EMathError&) {
    // The state holds what was computed before the fault, as in the window.
  }
  return state;
}

}  // namespace zelvanor
