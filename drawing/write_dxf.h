#pragma once

#include <QString>

#include "engine/design_state.h"

namespace zelvanor {

// Both patterns as DXF lines and arcs in millimetres ($INSUNITS 4), one
// layer per pattern, and on a text layer of their own each pattern's name
// and sizes and, when L3 is negative, the warning that the chamber cannot be
// built. The same design always gives the same bytes. The file appears only
// when it is complete; a failure raises EDrawingError.
void WriteDxf(const TDesignState& state, const QString& path);

// The layer names; the last holds only texts.
inline constexpr const char* kDxfDiffuzorLayer = "DIFFUZOR";
inline constexpr const char* kDxfKonfuzorLayer = "KONFUZOR";
inline constexpr const char* kDxfLabelLayer = "LABELS";

}  // namespace zelvanor
