/*
 * Turns a design into the duct that the wave simulation runs in. ChamberShape recomputes the
 * chamber, converts millimetres to metres and throws EWaveError for sizes it cannot use;
 * ChamberArea gives the cross-section at a distance along that shape, and ChamberDuct passes it to
 * MakeDuct.
 */
#include "waves/chamber_duct.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/compute_chamber.h"
#include "engine/number_text.h"
#include "waves/wave_error.h"

namespace zelvanor {

namespace {

double Circle(double diameter) { return std::numbers::pi / 4 * diameter * diameter; }

}  // namespace

TChamberShape ChamberShape(const TDesignState& state) {
  // The results the window shows are rounded to tenths; the flow sees the
  // chamber the inputs make.
  TDesignResults r;
  ComputeChamber(state.inputs, r);
  TChamberShape shape;
  const long double lengths[5] = {r.L1, r.L2, r.L3, r.L4, r.L5};
  const char* names[5] = {"L1", "L2", "L3", "L4", "L5"};
  for (int i = 0; i < 5; ++i) {
    const double metres = static_cast<double>(lengths[i] / 1000);
    // Only L3, at index 2, may be zero: the two cones then meet directly. The others must be
    // positive, and ChamberArea divides by L2 and L4.
    if (!std::isfinite(metres) || metres < 0 || (i != 2 && metres == 0)) {
      throw EWaveError("the design's " + std::string(names[i]) + " is " + ExactFixed(static_cast<double>(lengths[i]), 6) +
                       " mm: no chamber to simulate");
    }
    shape.length[static_cast<std::size_t>(i)] = metres;
  }
  shape.d1 = static_cast<double>(state.inputs.d1 / 1000);
  shape.d3 = static_cast<double>(r.D3 / 1000);
  shape.d5 = static_cast<double>(r.D5 / 1000);
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(shape.d1 > 0 && shape.d3 > 0 && shape.d5 > 0)) throw EWaveError("the design has no diameters to simulate");
  return shape;
}

double ChamberArea(const TChamberShape& s, double x) {
  const double ends[5] = {s.length[0], s.length[0] + s.length[1], s.length[0] + s.length[1] + s.length[2],
                          s.length[0] + s.length[1] + s.length[2] + s.length[3], s.Total()};
  if (x <= ends[0]) return Circle(s.d1);
  // The diameter grows evenly, not the area: halfway from 0.04 to 0.10 it is 0.07.
  if (x <= ends[1]) return Circle(s.d1 + (s.d3 - s.d1) * (x - ends[0]) / s.length[1]);
  if (x <= ends[2]) return Circle(s.d3);
  if (x <= ends[3]) return Circle(s.d3 + (s.d5 - s.d3) * (x - ends[2]) / s.length[3]);
  return Circle(s.d5);
}

TDuct ChamberDuct(const TChamberShape& shape, double cell_length) {
  return MakeDuct(shape.Total(), cell_length, [&](double x) { return ChamberArea(shape, x); });
}

}  // namespace zelvanor
