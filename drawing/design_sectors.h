#pragma once

#include "engine/design_state.h"
#include "report/cone_sector.h"

namespace zelvanor {

struct TDesignSectors {
  TConeSector diffuzor;
  TConeSector konfuzor;
};

// Both cones' sectors; raises EDrawingError naming the cone and the value
// when a pattern does not fit together.
TDesignSectors DesignSectors(const TDesignResults& results);

}  // namespace zelvanor
