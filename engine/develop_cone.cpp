#include "engine/develop_cone.h"

#include "engine/extended.h"
#include "engine/sin_cos_ext.h"

namespace zelvanor {

void DevelopCone(long double diameter, long double alpha, long double length, TConePattern& out) {
  const TSinCos angle = SinCosExt(alpha);
  out.t = Mul(angle.sin, 360);
  const long double tau = Div(Mul(out.t, kPi), 180);
  out.a = Div(diameter, Mul(angle.sin, 2));
  out.b = Sub(out.a, Div(length, angle.cos));
  const TSinCos sector = SinCosExt(tau);
  out.c = Mul(sector.cos, out.a);
  out.d = Mul(sector.cos, out.b);
  out.e = Mul(sector.sin, out.a);
  out.f = Mul(sector.sin, out.b);
  out.g = Sub(out.a, out.d);
}

}  // namespace zelvanor
