#pragma once

// Templates must come off the printer at true scale, but most viewers shrink
// a page to the printer's margins unless told otherwise. Qt's PDF writer has
// no way to say it, so the finished bytes are rewritten with qpdf.

#include <QByteArray>

namespace zelvanor {

// The same PDF with a catalog that asks viewers to print at actual size
// (the viewer preference /PrintScaling /None). Raises EDrawingError when the
// bytes are not a PDF that qpdf reads without repair.
QByteArray WithActualSizePrinting(const QByteArray& pdf);

}  // namespace zelvanor
