#pragma once

// The designed chamber as a duct, port to tailpipe's end: header cylinder
// D1 x L1, diffuser cone D1 -> D3 over L2, belly D3 x L3, konfuzor
// D3 -> D5 over L4, tailpipe D5 x L5, from the unrounded results. A bent
// chamber is simulated by its centreline, which is as long as the straight
// one in every section.

#include <array>

#include "engine/design_state.h"
#include "waves/duct.h"

namespace zelvanor {

struct TChamberShape {
  std::array<double, 5> length{};  // m, port to tailpipe's end
  double d1 = 0;                   // m
  double d3 = 0;
  double d5 = 0;
  double Total() const { return length[0] + length[1] + length[2] + length[3] + length[4]; }
  // The middle of the belly, where its pressure is watched.
  double BellyMiddle() const { return length[0] + length[1] + 0.5 * length[2]; }
};

// From the design's inputs, unrounded. Refuses, with EWaveError, a design without a positive length in every
// section but the belly or with a belly length below zero.
TChamberShape ChamberShape(const TDesignState& state);

double ChamberArea(const TChamberShape& shape, double x);

TDuct ChamberDuct(const TChamberShape& shape, double cell_length);

}  // namespace zelvanor
