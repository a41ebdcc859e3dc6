#pragma once

// The chamber of a design worked out by the tests from its inputs alone, in
// extended precision, by the closed forms: the exact design the parts are
// developed from, not the tenths the report shows and not the program's own
// numbers. A cone's slant radii come from its end diameters, D / (2 sin α),
// and its sector from the half-angle, 360 sin α.

#include <cmath>
#include <numbers>

#include "engine/design_state.h"

namespace zelvanor {

struct TClosedFormCone {
  long double half_angle = 0;  // degrees
  long double narrow = 0;      // inside diameters
  long double wide = 0;
  long double length = 0;  // along the axis
  long double inner = 0;   // slant radii of the narrow and wide ends
  long double outer = 0;
  long double t = 0;  // sector angle, degrees
};

struct TClosedFormDesign {
  long double D1 = 0, D3 = 0, D5 = 0;
  long double Lr = 0, L1 = 0, L3 = 0, L5 = 0;
  TClosedFormCone diffuzor;
  TClosedFormCone konfuzor;
};

inline TClosedFormCone ClosedFormCone(long double half_angle, long double narrow, long double wide) {
  const long double alpha = half_angle * std::numbers::pi_v<long double> / 180;
  TClosedFormCone cone;
  cone.half_angle = half_angle;
  cone.narrow = narrow;
  cone.wide = wide;
  cone.length = (wide - narrow) / 2 / std::tan(alpha);
  cone.inner = narrow / (2 * std::sin(alpha));
  cone.outer = wide / (2 * std::sin(alpha));
  cone.t = 360 * std::sin(alpha);
  return cone;
}

// The cone's pattern as the report lays it out, unrounded: t, a, b and the
// far ends of its arcs, (c, e) and (d, f), and g = a - d.
inline TConePattern ClosedFormPattern(const TClosedFormCone& cone) {
  const long double sweep = cone.t * std::numbers::pi_v<long double> / 180;
  TConePattern p;
  p.t = cone.t;
  p.a = cone.outer;
  p.b = cone.inner;
  p.c = cone.outer * std::cos(sweep);
  p.d = cone.inner * std::cos(sweep);
  p.e = cone.outer * std::sin(sweep);
  p.f = cone.inner * std::sin(sweep);
  p.g = p.a - p.d;
  return p;
}

inline TClosedFormDesign ClosedFormDesign(const TDesignInputs& in) {
  TClosedFormDesign d;
  d.D1 = in.d1;
  d.D3 = in.d1 * in.d3;
  d.D5 = in.d1 * in.d5;
  d.Lr = in.seb * in.szog / (12 * in.ford) * 1000;
  d.L1 = in.d1 * in.l1;
  d.diffuzor = ClosedFormCone(in.dsz, d.D1, d.D3);
  d.konfuzor = ClosedFormCone(in.ksz, d.D5, d.D3);
  d.L3 = d.Lr - d.konfuzor.length / 2 - d.diffuzor.length - d.L1;
  d.L5 = d.D5 * in.l5;
  return d;
}

}  // namespace zelvanor
