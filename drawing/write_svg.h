#pragma once

#include <QString>

#include "engine/design_state.h"

namespace zelvanor {

// Both patterns on one SVG sheet whose user unit is the millimetre and whose
// size is given in mm. The file appears only when it is complete; a failure
// raises EDrawingError.
void WriteSvg(const TDesignState& state, const QString& path);

}  // namespace zelvanor
