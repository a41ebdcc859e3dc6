#pragma once

#include <QString>

#include "drawing/paper.h"
#include "engine/design_state.h"

namespace zelvanor {

// The chamber page and both cone patterns at true scale, tiled over as many
// pages of `paper` as they reach. The file appears only when it is complete;
// a failure raises EDrawingError.
void WritePdf(const TDesignState& state, TPaper paper, const QString& path);

}  // namespace zelvanor
