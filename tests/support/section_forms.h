#pragma once

// The straight chamber's sections worked out by the tests from the closed
// forms (tests/support/closed_form_design.h): a cylinder's inside diameter,
// a cone's shown sector, each section's length along the axis and where it
// starts, and the sheet's mid-surface the parts are developed on.

#include <vector>

#include "engine/design_state.h"

namespace zelvanor {

// A cone's shown sector: its slant radii and its sweep t, whose sine of the
// half-angle is t / 360.
struct TSectionForm {
  bool cone = false;
  double diameter = 0;
  double narrow = 0;
  double wide = 0;
  double sine = 0;
  double half_angle = 0;  // as typed, degrees: the sheet's allowance is worked from it
  bool widening = false;
  double length = 0;
  double start = 0;
};

// The sections of positive length, port to tailpipe.
std::vector<TSectionForm> SectionForms(const TDesignState& state);

// The radius grows along the axis by this much a mm.
double FormSlope(const TSectionForm& form);

// On the sheet's mid-surface, half the sheet out from the inside: a
// cylinder's radius grows by s / 2, a cone's slant radius by s / sin 2 alpha.
double MidRadius(const TSectionForm& form, double axial, double thickness);

}  // namespace zelvanor
