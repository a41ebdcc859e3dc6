#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include "drawing/paper_name.h"

namespace zelvanor {

QPageSize PageSizeOf(TPaper paper);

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
