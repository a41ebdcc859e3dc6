#include "engine/validate_inputs.h"

#include "engine/messages.h"

namespace zelvanor {

namespace {

bool Outside(long double value, long double low, long double high) { return value < low || value > high; }

}  // namespace

bool InputsOutOfRange(const TDesignInputs& in) {
  // 1.1 and 0.1 are the extended numbers nearest to them, so the typed
  // bounds "1,1" and "0,1" are inside.
  constexpr long double kOnePointOne = 1.1L;
  constexpr long double kPointOne = 0.1L;
  bool out = false;
  out |= Outside(in.ford, 100, 30000);
  out |= Outside(in.szog, 10, 300);
  out |= Outside(in.seb, 100, 900);
  out |= Outside(in.d1, 1, 100);
  out |= Outside(in.d3, kOnePointOne, 20);
  out |= Outside(in.d5, kPointOne, in.d3 - kPointOne);
  out |= Outside(in.l1, 1, 100);
  out |= Outside(in.l5, 1, 100);
  out |= Outside(in.dsz, kPointOne, 85);
  out |= Outside(in.ksz, kPointOne, 85);
  return out;
}

void ValidateInputs(TWindowOperations& window, TDesignState& state) {
  state.OutOfRange = InputsOutOfRange(state.inputs);
  if (!state.ParseFailed && state.OutOfRange) window.ShowInformation(kRangeMessage);
}

}  // namespace zelvanor
