#include "engine/develop_cone.h"

#include "engine/extended.h"

void DevelopCone(long double diameter, long double alpha, long double length, TConePattern& out) {
  const long double sine = SinExt(alpha);
  const long double cosine = CosExt(alpha);
  out.t = Mul(sine, 360);
  const long double tau = Div(Mul(out.t, kPi), 180);
  out.a = Div(diameter, Mul(sine, 2));
  out.b = Sub(out.a, Div(length, cosine));
  const long double cos_tau = CosExt(tau);
  const long double sin_tau = SinExt(tau);
  out.c = Mul(cos_tau, out.a);
  out.d = Mul(cos_tau, out.b);
  out.e = Mul(sin_tau, out.a);
  out.f = Mul(sin_tau, out.b);
  out.g = Sub(out.a, out.d);
}
