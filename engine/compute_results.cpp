#include "engine/compute_results.h"

#include "engine/compute_chamber.h"
#include "engine/develop_cone.h"

namespace zelvanor {

void ComputeResults(const TDesignInputs& inputs, TDesignResults& r) {
  const TConeAngles angles = ComputeChamber(inputs, r);
  DevelopCone(r.D3, angles.diffuzor, r.L2, r.diffuzor);
  DevelopCone(r.D3, angles.konfuzor, r.L4, r.konfuzor);
}

}  // namespace zelvanor
