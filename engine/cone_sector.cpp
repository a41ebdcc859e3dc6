#include "engine/cone_sector.h"

#include <cmath>
#include <numbers>

#include "engine/cone_fields.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Half the last shown digit: each value lies within this of the true one.
constexpr double kHalfTenth = 0.05;
// A point given by two such values lies within this of the true point.
const double kPointSlack = std::hypot(kHalfTenth, kHalfTenth);
// Room for the arithmetic beyond the rounding of the shown values.
constexpr double kArithmeticSlack = 1e-9;

TConeSectorCheck Problem(char field, std::string text) { return {std::nullopt, field, std::move(text)}; }

// The angle of (x, y) in radians, taken on the turn nearest to `near`.
double AngleNear(double x, double y, double near) {
  return near + std::remainder(std::atan2(y, x) - near, 2 * std::numbers::pi);
}

}  // namespace

TConeSectorCheck CheckConeSector(const TConePattern& pattern) {
  for (const TConeField& field : kConeFields) {
    if (!std::isfinite(static_cast<double>(pattern.*field.value))) {
      return Problem(field.letter, std::string(LetterOf(field)) + " is not a finite number");
    }
  }
  const double t = static_cast<double>(pattern.t);
  const double a = static_cast<double>(pattern.a);
  const double b = static_cast<double>(pattern.b);
  const double c = static_cast<double>(pattern.c);
  const double d = static_cast<double>(pattern.d);
  const double e = static_cast<double>(pattern.e);
  const double f = static_cast<double>(pattern.f);
  const double g = static_cast<double>(pattern.g);
  if (!(t > 0 && t < 360)) return Problem('t', "the sector angle t must lie between 0 and 360 degrees");
  if (!(a > 0)) return Problem('a', "the outer radius a must be positive");
  if (!(b >= 0 && b <= a)) return Problem('b', "the inner radius b must lie between 0 and the outer radius a");

  const double radius_slack = kHalfTenth + kPointSlack + kArithmeticSlack * a;
  if (std::abs(std::hypot(c, e) - a) > radius_slack) return Problem('c', "(c, e) does not lie on the outer arc a");
  if (std::abs(std::hypot(d, f) - b) > radius_slack) return Problem('d', "(d, f) does not lie on the inner arc b");
  if (std::abs(g - (a - d)) > 3 * kHalfTenth + kArithmeticSlack * a) return Problem('g', "g differs from a - d");

  const double t_radians = t * kDegree;
  const double t_uncertainty = kHalfTenth * kDegree + kArithmeticSlack;
  const double ce_uncertainty = kPointSlack / a;
  const double ce_angle = AngleNear(c, e, t_radians);
  if (std::abs(ce_angle - t_radians) > t_uncertainty + ce_uncertainty) {
    return Problem('t', "the sector angle t does not agree with (c, e)");
  }
  if (b > 0) {
    const double df_uncertainty = kPointSlack / b;
    if (std::abs(AngleNear(d, f, t_radians) - t_radians) > t_uncertainty + df_uncertainty) {
      return Problem('f', "(d, f) does not lie on the second straight edge through (c, e)");
    }
  }

  const double sweep = (ce_uncertainty < t_uncertainty ? ce_angle : t_radians) / kDegree;
  if (!(sweep > 0 && sweep < 360)) return Problem('t', "the sector angle t must lie between 0 and 360 degrees");
  return {TConeSector{a, b, sweep}, 0, {}};
}

}  // namespace zelvanor
