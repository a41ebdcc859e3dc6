#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRectF>
#include <QSizeF>

#include "drawing/paper_name.h"

namespace zelvanor {

QPageSize PageSizeOf(TPaper paper);

// Mm at every edge of a page that nothing is drawn in: most printers leave
// 4 to 6 mm at the edges unprinted.
inline constexpr double kPageEdgeMargin = 8;

// A PDF of `paper` at `dpi`, landscape, with no printer margins of Qt's
// own: every page lays out its own zones.
void SetUpPdf(QPdfWriter& writer, TPaper paper, int dpi, const QString& title);

// The zones of a page, in mm from its top-left corner. Pattern content never
// shares room with the caption or the calibration bars, so nothing of a
// pattern hides behind them.
struct TPageZones {
  QSizeF page;
  QRectF header;
  QRectF content;
  QRectF footer;  // under the content, the whole width: the bar across
  QRectF side;    // left of the content, on a true-scale page: the bar along; else empty
};

TPageZones PageZones(TPaper paper, QPageLayout::Orientation orientation);
// An upright page of a pattern at true scale: its content is narrowed by
// the side strip that holds the upright calibration bar.
TPageZones TrueScaleZones(TPaper paper);

// Mm that neighbouring pages of a tiled pattern share.
inline constexpr double kTileOverlap = 12;

}  // namespace zelvanor
