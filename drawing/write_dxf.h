#pragma once

#include <QString>

#include "engine/design_state.h"

// Both patterns as DXF lines and arcs in millimetres ($INSUNITS 4), one
// layer per pattern, labels on a layer of their own. The file appears only
// when it is complete; a failure raises EDrawingError.
void WriteDxf(const TDesignState& state, const QString& path);

// The layer names.
inline constexpr const char* kDxfDiffuzorLayer = "DIFFUZOR";
inline constexpr const char* kDxfKonfuzorLayer = "KONFUZOR";
inline constexpr const char* kDxfLabelLayer = "LABELS";
