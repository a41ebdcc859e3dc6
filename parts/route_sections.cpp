#include "parts/route_sections.h"

#include <cmath>

#include "parts/design_sectors.h"
#include "parts/exact_design.h"

namespace zelvanor {

namespace {

TSectionShape Cylinder(TSection section, long double diameter, long double length, double thickness) {
  const double radius = (static_cast<double>(diameter) + thickness) / 2;
  return {section, radius, radius, static_cast<double>(length)};
}

// A sector's slant radii give the radii at its ends and its length along
// the axis; the port side is the narrow end of the diffuser and the wide end
// of the konfuzor.
TSectionShape Cone(TSection section, const TConeSector& sector, long double half_angle, double thickness,
                   bool widening) {
  const double allowance = MidSurfaceGrowth(thickness, static_cast<double>(half_angle));
  const double s = sector.sweep / 360;
  const double c = std::sqrt(1 - s * s);
  const double inner = sector.inner + allowance;
  const double outer = sector.outer + allowance;
  const double length = (outer - inner) * c;
  return widening ? TSectionShape{section, inner * s, outer * s, length}
                  : TSectionShape{section, outer * s, inner * s, length};
}

}  // namespace

std::vector<TSectionShape> ChamberSectionShapes(const TDesignState& state, double thickness) {
  const TDesignResults results = ExactResults(state);
  const TDesignInputs& inputs = state.inputs;
  const TDesignSectors sectors = DesignSectors(results);
  const std::vector<TSectionShape> all = {
      Cylinder(TSection::Header, inputs.d1, results.L1, thickness),
      Cone(TSection::Diffuzor, sectors.diffuzor, inputs.dsz, thickness, true),
      Cylinder(TSection::Belly, results.D3, results.L3, thickness),
      Cone(TSection::Konfuzor, sectors.konfuzor, inputs.ksz, thickness, false),
      Cylinder(TSection::Tailpipe, results.D5, results.L5, thickness),
  };
  std::vector<TSectionShape> kept;
  for (const TSectionShape& shape : all) {
    if (shape.length > 0) kept.push_back(shape);
  }
  return kept;
}

}  // namespace zelvanor
