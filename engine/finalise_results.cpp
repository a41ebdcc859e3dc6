#include "engine/finalise_results.h"

#include <array>

namespace {

// The 24 displayed results other than L, in the order they are rounded.
std::array<long double*, 24> DisplayedResults(TDesignResults& r) {
  TConePattern& dp = r.diffuzor;
  TConePattern& kp = r.konfuzor;
  return {&r.D3, &r.D5, &r.L1, &r.L2, &r.L3, &r.L4, &r.L5, &r.Lr,
          &dp.t, &dp.a, &dp.b, &dp.c, &dp.d, &dp.e, &dp.f, &dp.g,
          &kp.t, &kp.a, &kp.b, &kp.c, &kp.d, &kp.e, &kp.f, &kp.g};
}

}  // namespace

void FinaliseResults(TDesignState& state) {
  const auto fields = DisplayedResults(state.results);
  if (state.OutOfRange || state.ParseFailed) {
    for (long double* field : fields) *field = 0;
  }
  for (long double* field : fields) *field = RoundToTenths(*field);
}

long double TotalLength(const TDesignResults& r) {
  return Add(Add(Add(Add(r.L1, r.L2), r.L3), r.L4), r.L5);
}
