#include "parts/exact_design.h"

#include "engine/compute_results.h"
#include "engine/errors.h"
#include "engine/finalise_results.h"
#include "parts/drawing_error.h"

namespace zelvanor {

TDesignResults ExactResults(const TDesignState& state) {
  if (state.OutOfRange || state.ParseFailed) return state.results;
  TDesignResults exact;
  try {
    ComputeResults(state.inputs, exact);
    exact.L = TotalLength(exact);
  } catch (const EMathError& fault) {
    throw EDrawingError("the design cannot be developed: " + fault.Message());
  }
  return exact;
}

}  // namespace zelvanor
