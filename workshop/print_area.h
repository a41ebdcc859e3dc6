#pragma once

// Whether a printer can print the pages whole: every page keeps its
// drawing, its bars included, kPageEdgeMargin clear of the paper's edges,
// so a printer whose unprintable margins reach farther, or whose paper is
// smaller than the design's, would cut some of it off.

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include "drawing/paper_name.h"

namespace zelvanor {

// `printer_paper` upright, and the printer's least margins, both in mm.
// Empty when the pages print whole; else what would be lost, and why.
QString PrintAreaProblem(const QSizeF& printer_paper, const QMarginsF& printer_margins, TPaper paper);

}  // namespace zelvanor
