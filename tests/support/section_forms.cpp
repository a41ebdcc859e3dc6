#include "tests/support/section_forms.h"

#include <cmath>
#include <numbers>

#include "tests/support/closed_form_design.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

TSectionForm Cylinder(long double diameter, long double length) {
  return {false, static_cast<double>(diameter), 0, 0, 0, 0, false, static_cast<double>(length)};
}

TSectionForm Cone(const TConePattern& pattern, long double half_angle, bool widening) {
  TSectionForm form{true,
                    0,
                    static_cast<double>(pattern.b),
                    static_cast<double>(pattern.a),
                    static_cast<double>(pattern.t) / 360,
                    static_cast<double>(half_angle),
                    widening};
  form.length = (form.wide - form.narrow) * std::sqrt(1 - form.sine * form.sine);
  return form;
}

}  // namespace

std::vector<TSectionForm> SectionForms(const TDesignState& s) {
  const TClosedFormDesign d = ClosedFormDesign(s.inputs);
  const std::vector<TSectionForm> all = {
      Cylinder(d.D1, d.L1), Cone(ClosedFormPattern(d.diffuzor), s.inputs.dsz, true), Cylinder(d.D3, d.L3),
      Cone(ClosedFormPattern(d.konfuzor), s.inputs.ksz, false), Cylinder(d.D5, d.L5)};
  std::vector<TSectionForm> kept;
  double start = 0;
  for (TSectionForm form : all) {
    if (form.length <= 0) continue;
    form.start = start;
    start += form.length;
    kept.push_back(form);
  }
  return kept;
}

double FormSlope(const TSectionForm& form) {
  if (!form.cone) return 0;
  const double tangent = form.sine / std::sqrt(1 - form.sine * form.sine);
  return form.widening ? tangent : -tangent;
}

double MidRadius(const TSectionForm& form, double axial, double thickness) {
  if (!form.cone) return (form.diameter + thickness) / 2;
  const double growth = thickness == 0 ? 0 : thickness / std::sin(2 * form.half_angle * kDegree);
  const double slant = (form.widening ? form.narrow : form.wide) + growth;
  return slant * form.sine + FormSlope(form) * axial;
}

}  // namespace zelvanor
