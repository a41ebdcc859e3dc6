#pragma once

// Designs for the drawing tests: one Calculate of the window's default texts
// with some of them replaced, as a user would type them (decimal comma).

#include <string>
#include <utility>
#include <vector>

#include "engine/calculate_command.h"
#include "engine/compute_chamber.h"
#include "engine/develop_cone.h"
#include "engine/design_state.h"
#include "tests/engine/recording_window.h"

using TTexts = std::vector<std::pair<std::string, std::string>>;

inline TDesignState DesignFor(const TTexts& texts, std::vector<std::string>* messages = nullptr) {
  RecordingWindow window;
  for (const auto& [name, text] : texts) window.inputs[name] = text;
  TDesignState state;
  CalculateCommand(window, state, U',');
  if (messages) *messages = window.messages;
  return state;
}

// The patterns before rounding: the true geometry that the rounded values
// describe.
struct TExactPatterns {
  TConePattern diffuzor;
  TConePattern konfuzor;
};

inline TExactPatterns ExactPatterns(const TDesignInputs& inputs) {
  TDesignResults results;
  const TConeAngles angles = ComputeChamber(inputs, results);
  TExactPatterns exact;
  DevelopCone(results.D3, angles.diffuzor, results.L2, exact.diffuzor);
  DevelopCone(results.D3, angles.konfuzor, results.L4, exact.konfuzor);
  return exact;
}
