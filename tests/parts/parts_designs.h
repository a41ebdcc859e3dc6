#pragma once

// Designs for the tests of the flat parts, with the exact sections worked
// out from the inputs by the closed forms alone, and their mid-surface
// development.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "engine/design_state.h"
#include "tests/support/closed_form_design.h"
#include "tests/support/design_for.h"

namespace zelvanor {

struct TPartsDesign {
  const char* name;
  TTexts texts;  // as typed, decimal comma
};

inline void PrintTo(const TPartsDesign& d, std::ostream* os) { *os << d.name; }

inline const TPartsDesign kPartsDesigns[] = {
    {"Default", {}},
    {"Konfuzor30", {{"ksz", "30"}}},
    {"Konfuzor60", {{"ksz", "60"}}},
    {"Ford12000", {{"ford", "12000"}}},  // a negative L3: no belly
    {"WideBelly", {{"d3", "3,5"}, {"dsz", "8"}}},
};

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDeg = kPi / 180;

// One section of the exact design: its inside diameters, its axial length,
// its half-angle (0 for a cylinder) and, for a cone, the slant radii of its
// narrow and wide ends and the sector angle t.
struct TExactSection {
  std::string name;
  double from = 0;
  double to = 0;
  double length = 0;
  double half_angle = 0;
  double narrow = 0;
  double wide = 0;
  double t = 0;
};

inline std::vector<TExactSection> ExactSections(const TDesignState& s) {
  const TClosedFormDesign r = ClosedFormDesign(s.inputs);
  const auto d = [](long double v) { return static_cast<double>(v); };
  const auto cone = [&](const char* name, const TClosedFormCone& c, bool widening) {
    return TExactSection{name,           d(widening ? c.narrow : c.wide), d(widening ? c.wide : c.narrow),
                         d(c.length),    d(c.half_angle),                 d(c.inner),
                         d(c.outer),     d(c.t)};
  };
  std::vector<TExactSection> all{
      {"Header", d(r.D1), d(r.D1), d(r.L1)},
      cone("Diff\u00FAzor", r.diffuzor, true),
      {"Belly", d(r.D3), d(r.D3), d(r.L3)},
      cone("Konf\u00FAzor", r.konfuzor, false),
      {"Tailpipe", d(r.D5), d(r.D5), d(r.L5)},
  };
  std::vector<TExactSection> kept;
  for (const TExactSection& section : all) {
    if (section.length > 0 || section.narrow != section.wide) kept.push_back(section);
  }
  return kept;
}

// A cone's slant radius moved out to the sheet's mid-surface: the diameter
// there is D + s / cos α, so the radius D / (2 sin α) grows by
// s / (2 sin α cos α) = s / sin 2α.
inline double MidSurfaceRadius(double shown, double half_angle, double thickness) {
  return shown + thickness / std::sin(2 * half_angle * kDeg);
}

}  // namespace zelvanor
