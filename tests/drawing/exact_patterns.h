#pragma once

// The patterns before rounding: the true geometry that the rounded values
// describe.

#include "engine/compute_chamber.h"
#include "engine/design_state.h"
#include "engine/develop_cone.h"

namespace zelvanor {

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

}  // namespace zelvanor
