#include "drawing/design_sectors.h"

#include "drawing/drawing_error.h"

namespace zelvanor {

namespace {

TConeSector SectorOrRaise(const TConePattern& pattern, const char* cone) {
  const TConeSectorCheck check = CheckConeSector(pattern);
  if (!check.sector) throw EDrawingError(std::string(cone) + " pattern: " + check.problem);
  return *check.sector;
}

}  // namespace

TDesignSectors DesignSectors(const TDesignResults& results) {
  return {SectorOrRaise(results.diffuzor, "diffuser"), SectorOrRaise(results.konfuzor, "konfuzor")};
}

}  // namespace zelvanor
