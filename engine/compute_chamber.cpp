#include "engine/compute_chamber.h"

#include "engine/extended.h"
#include "engine/sin_cos_ext.h"

namespace zelvanor {

namespace {

// (degrees * pi) / 180: the product first.
long double DegreesToRadians(long double degrees) { return Div(Mul(degrees, kPi), 180); }

// Axial length of a cone whose radius changes by half the diameter
// difference: (cos alpha * ((wide - narrow) / 2)) / sin alpha.
long double ConeLength(long double alpha, long double wide, long double narrow) {
  const TSinCos angle = SinCosExt(alpha);
  const long double half_difference = Div(Sub(wide, narrow), 2);
  const long double product = Mul(angle.cos, half_difference);
  return Div(product, angle.sin);
}

}  // namespace

TConeAngles ComputeChamber(const TDesignInputs& in, TDesignResults& out) {
  TConeAngles angles;
  angles.diffuzor = DegreesToRadians(in.dsz);
  angles.konfuzor = DegreesToRadians(in.ksz);
  const long double wave_path = Mul(in.seb, in.szog);
  const long double crank_rate = Mul(in.ford, 12);
  out.Lr = Mul(Div(wave_path, crank_rate), 1000);
  out.D3 = Mul(in.d1, in.d3);
  out.D5 = Mul(in.d1, in.d5);
  out.L1 = Mul(in.d1, in.l1);
  out.L2 = ConeLength(angles.diffuzor, out.D3, in.d1);
  out.L4 = ConeLength(angles.konfuzor, out.D3, out.D5);
  out.L3 = Sub(Sub(Sub(out.Lr, Div(out.L4, 2)), out.L2), out.L1);
  out.L5 = Mul(Mul(in.d1, in.d5), in.l5);
  return angles;
}

}  // namespace zelvanor
