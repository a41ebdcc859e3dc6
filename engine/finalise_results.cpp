#include "engine/finalise_results.h"

#include <cstddef>

#include "engine/result_fields.h"

namespace zelvanor {

void FinaliseResults(TDesignState& state) {
  const bool zeroed = state.OutOfRange || state.ParseFailed;
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    if (i == kTotalLengthField) continue;
    long double& value = kResultFields[i].value(state.results);
    value = RoundToTenths(zeroed ? 0 : value);
  }
}

long double TotalLength(const TDesignResults& r) { return Add(Add(Add(Add(r.L1, r.L2), r.L3), r.L4), r.L5); }

}  // namespace zelvanor
