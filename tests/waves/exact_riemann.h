#pragma once

// The exact solution of the Riemann problem of the Euler equations for an
// ideal gas (Toro 2009, ch. 4): the star pressure by Newton's method on the
// pressure function, then the state at x/t by the wave pattern.

#include "waves/flow_state.h"

namespace zelvanor {

struct TRiemannSolution {
  TPrimitive left;
  TPrimitive right;
  double gamma = 1.4;
  double p_star = 0;
  double u_star = 0;
};

TRiemannSolution SolveRiemann(const TPrimitive& left, const TPrimitive& right, double gamma);

// The state at speed s = x/t from the initial discontinuity.
TPrimitive SampleRiemann(const TRiemannSolution& solution, double s);

}  // namespace zelvanor
