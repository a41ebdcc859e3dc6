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
  // The check's sweep is for shown tenths, where t alone is the coarser
  // measure; t as computed is the exact one.
  return {static_cast<double>(pattern.a), static_cast<double>(pattern.b), static_cast<double>(pattern.t)};
}

}  // namespace

TDesignSectors DesignSectors(const TDesignResults& exact) {
  return {SectorOrRaise(exact.diffuzor, TSection::Diffuzor), SectorOrRaise(exact.konfuzor, TSection::Konfuzor)};
}

double MidSurfaceGrowth(double thickness, double half_angle_degrees) {
  if (thickness == 0) return 0;
  return thickness / std::sin(2 * half_angle_degrees * std::numbers::pi / 180);
}

}  // namespace zelvanor
