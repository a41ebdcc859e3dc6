#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include "drawing/paper_name.h"

namespace zelvanor {

QPageSize PageSizeOf(TPaper paper);

// The zones of a page, in mm from its top-left corner. Pattern content never
// shares room with the caption or the calibration bar, so nothing of a
// pattern hides behind them.
struct TPageZones {
  QSizeF page;
  QRectF header;
  QRectF content;
  QRectF footer;
};

TPageZones PageZones(TPaper paper, QPageLayout::Orientation orientation);

// Mm that neighbouring pages of a tiled pattern share.
inline constexpr double kTileOverlap = 12;

}  // namespace zelvanor
