#pragma once

#include <QByteArray>
#include <QString>

#include "parts/chamber_model.h"

namespace zelvanor {

// Every part of the chamber at true scale on one SVG sheet whose user unit
// is the millimetre and whose size is given in mm, laid out as in the DXF:
// in the group "CUT" one closed path per part, port to tailpipe, in pure
// red (laser software keys on the colour); in "ETCH" the marks in blue; in
// "TEXT" the labels and the negative-L3 warning. Arcs are exact SVG arcs.
// Nested, each stock sheet's outline and caption in grey in a group of its
// own ("STOCK-1" ...), the sheets side by side.
// The file appears only when it is complete; a failure raises EDrawingError.
void WriteSvg(const TChamberModel& model, const QString& path);

// The same sheet's bytes; `path` only names it in a failure.
QByteArray SvgBytes(const TChamberModel& model, const QString& path);

inline constexpr const char* kSvgCutColor = "#ff0000";
inline constexpr const char* kSvgEtchColor = "#0000ff";
inline constexpr const char* kSvgTextColor = "#000000";
inline constexpr const char* kSvgStockColor = "#808080";

}  // namespace zelvanor
