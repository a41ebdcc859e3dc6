#pragma once

#include "engine/design_state.h"

namespace zelvanor {

// The design that the window's default texts describe.
inline TDesignInputs DefaultInputs() {
  TDesignInputs in;
  in.ford = 6000;
  in.szog = 142;
  in.seb = 540;
  in.d1 = 30;
  in.d3 = 2.5L;
  in.d5 = 0.62L;
  in.l1 = 10;
  in.l5 = 10;
  in.dsz = 3.5L;
  in.ksz = 7;
  return in;
}

}  // namespace zelvanor
