#pragma once

// Designs for the tests of the flat parts, with the shown values a builder
// reads off the results, and the mid-surface development worked out from
// those values by the closed forms alone.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "engine/design_state.h"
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

// One section as the builder's numbers give it: its inside diameters, its
// axial length, its half-angle (0 for a cylinder) and, for a cone, the shown
// slant radii of its narrow and wide ends and the shown sector angle t.
struct TShownSection {
  std::string name;
  double from = 0;
  double to = 0;
  double length = 0;
  double half_angle = 0;
  double narrow = 0;
  double wide = 0;
  double t = 0;
};

inline std::vector<TShownSection> ShownSections(const TDesignState& s) {
  const TDesignResults& r = s.results;
  const auto d = [](long double v) { return static_cast<double>(v); };
  std::vector<TShownSection> all{
      {"Header", d(s.inputs.d1), d(s.inputs.d1), d(r.L1)},
      {"Diff\u00FAzor", d(s.inputs.d1), d(r.D3), d(r.L2), d(s.inputs.dsz), d(r.diffuzor.b), d(r.diffuzor.a),
       d(r.diffuzor.t)},
      {"Belly", d(r.D3), d(r.D3), d(r.L3)},
      {"Konf\u00FAzor", d(r.D3), d(r.D5), d(r.L4), d(s.inputs.ksz), d(r.konfuzor.b), d(r.konfuzor.a), d(r.konfuzor.t)},
      {"Tailpipe", d(r.D5), d(r.D5), d(r.L5)},
  };
  std::vector<TShownSection> kept;
  for (const TShownSection& section : all) {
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
