#pragma once

#include <QString>
#include <QStringList>

#include "drawing/paper.h"
#include "engine/design_state.h"

namespace zelvanor {

// The chamber page and both cone patterns at true scale, tiled over as many
// pages of `paper` as they reach. The file appears only when it is complete;
// a failure raises EDrawingError. `wave_speed_note` (drawing/chamber_page.h)
// says where the wave velocity came from when it was worked out.
void WritePdf(const TDesignState& state, TPaper paper, const QString& path, const QStringList& wave_speed_note = {});

}  // namespace zelvanor
