#include "tests/waves/exact_riemann.h"

#include <cmath>

namespace zelvanor {

namespace {

// Toro (4.6) and (4.7): the pressure function of one side and its slope.
void PressureFunction(double p, const TPrimitive& k, double g, double& f, double& df) {
  const double a = std::sqrt(g * k.p / k.rho);
  if (p > k.p) {
    const double big_a = 2 / ((g + 1) * k.rho);
    const double big_b = (g - 1) / (g + 1) * k.p;
    const double root = std::sqrt(big_a / (p + big_b));
    f = (p - k.p) * root;
    df = root * (1 - 0.5 * (p - k.p) / (big_b + p));
  } else {
    const double ratio = p / k.p;
    f = 2 * a / (g - 1) * (std::pow(ratio, (g - 1) / (2 * g)) - 1);
    df = 1 / (k.rho * a) * std::pow(ratio, -(g + 1) / (2 * g));
  }
}

}  // namespace

TRiemannSolution SolveRiemann(const TPrimitive& l, const TPrimitive& r, double g) {
  TRiemannSolution s{l, r, g, 0, 0};
  double p = 0.5 * (l.p + r.p);
  for (int i = 0; i < 100; ++i) {
    double fl, dfl, fr, dfr;
    PressureFunction(p, l, g, fl, dfl);
    PressureFunction(p, r, g, fr, dfr);
    const double next = std::max(1e-12, p - (fl + fr + r.u - l.u) / (dfl + dfr));
    const bool done = std::fabs(next - p) < 1e-15 * (next + p);
    p = next;
    if (done) break;
  }
  double fl, dfl, fr, dfr;
  PressureFunction(p, l, g, fl, dfl);
  PressureFunction(p, r, g, fr, dfr);
  s.p_star = p;
  s.u_star = 0.5 * (l.u + r.u) + 0.5 * (fr - fl);
  return s;
}

TPrimitive SampleRiemann(const TRiemannSolution& s, double x) {
  const double g = s.gamma;
  // Toro sec. 4.5, the sampling with the left side mirrored for the right.
  const bool left_side = x <= s.u_star;
  const TPrimitive k = left_side ? s.left : s.right;
  const double sign = left_side ? 1 : -1;  // mirror the right side onto the left's formulas
  const double u = sign * k.u;
  const double us = sign * s.u_star;
  const double xs = sign * x;
  const double a = std::sqrt(g * k.p / k.rho);
  TPrimitive w;
  if (s.p_star > k.p) {
    const double ratio = s.p_star / k.p;
    const double shock = u - a * std::sqrt((g + 1) / (2 * g) * ratio + (g - 1) / (2 * g));
    if (xs <= shock) {
      w = {k.rho, u, k.p};
    } else {
      const double q = (g - 1) / (g + 1);
      w = {k.rho * (ratio + q) / (q * ratio + 1), us, s.p_star};
    }
  } else {
    const double head = u - a;
    const double a_star = a * std::pow(s.p_star / k.p, (g - 1) / (2 * g));
    const double tail = us - a_star;
    if (xs <= head) {
      w = {k.rho, u, k.p};
    } else if (xs >= tail) {
      w = {k.rho * std::pow(s.p_star / k.p, 1 / g), us, s.p_star};
    } else {
      const double c = 2 / (g + 1) + (g - 1) / ((g + 1) * a) * (u - xs);
      w = {k.rho * std::pow(c, 2 / (g - 1)), 2 / (g + 1) * (a + (g - 1) / 2 * u + xs),
           k.p * std::pow(c, 2 * g / (g - 1))};
    }
  }
  w.u *= sign;
  return w;
}

}  // namespace zelvanor
