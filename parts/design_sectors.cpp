#include "parts/design_sectors.h"

#include <cmath>
#include <numbers>

#include "parts/drawing_error.h"
#include "parts/section_names.h"

namespace zelvanor {

namespace {

TConeSector SectorOrRaise(const TConePattern& pattern, TSection cone) {
  const TConeSectorCheck check = CheckConeSector(pattern);
  if (!check.sector) throw EDrawingError(SectionText(cone) + " pattern: " + check.problem);
  return *check.sector;
}

}  // namespace

TDesignSectors DesignSectors(const TDesignResults& results) {
  return {SectorOrRaise(results.diffuzor, TSection::Diffuzor), SectorOrRaise(results.konfuzor, TSection::Konfuzor)};
}

double MidSurfaceGrowth(double thickness, double half_angle_degrees) {
  if (thickness == 0) return 0;
  return thickness / std::sin(2 * half_angle_degrees * std::numbers::pi / 180);
}

}  // namespace zelvanor
