#pragma once

#include <QByteArray>
#include <QString>

#include "parts/chamber_model.h"

namespace zelvanor {

// Every part of the chamber at true scale in millimetres ($INSUNITS 4), laid
// out as drawing/cutting_sheet.h places them: each part's outline one closed
// LWPOLYLINE on the cut layer, port to tailpipe (arcs as bulges, none past
// half a circle), its marks as lines on the etch layer, and on a text layer
// each part's labels and, when L3 is negative, the warning that the chamber
// cannot be built; the cuts come last in the file. Nested, each stock
// sheet's outline and caption on a layer of its own ("STOCK-1" ...), the
// sheets side by side, the parts in their nested places. The same design always
// gives the same bytes. The file appears only when it is complete; a
// failure raises EDrawingError.
void WriteDxf(const TChamberModel& model, const QString& path);

// The same file's bytes; `path` only names it in a failure.
QByteArray DxfBytes(const TChamberModel& model, const QString& path);

inline constexpr const char* kDxfCutLayer = "CUT";
inline constexpr const char* kDxfEtchLayer = "ETCH";
inline constexpr const char* kDxfTextLayer = "TEXT";

}  // namespace zelvanor
