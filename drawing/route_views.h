#pragma once

// A bent chamber on the first page: its plan and its elevation at one
// scale 1:n, each the silhouette of the rolled-up segments with their joint
// curves and the dashed centreline through the joint centres, the joints
// numbered from the port and each bend's angle (and roll) written beside
// its joint.
//
// Both views have the chamber frame's z (from the port towards the
// tailpipe) to the right. The plan looks along y, so that x (towards the
// inside of the first bend) points up the page and a route without rolls
// lies in it; the elevation looks along x, with y up, so that such a route
// stands flat in it.

#include <QRectF>

#include "drawing/page_canvas.h"
#include "drawing/page_texts.h"
#include "parts/pie_cuts.h"
#include "parts/route.h"
#include "parts/workshop_options.h"

namespace zelvanor {

struct TRouteViewsDrawn {
  double scale = 1;   // 1:n
  double bottom = 0;  // page mm, the lowest thing drawn
  double right = 0;   // page mm, the right of both views' rooms
};

// Both views at the largest scale SideViewScale's steps give that fits them
// with their labels in `area`, stacked or side by side, whichever is larger,
// each with its axes and every segment named; right of them the joints'
// positions along the centreline (in `units`) and the bends, and what the
// segments' names stand for, in the words of `texts`.
TRouteViewsDrawn DrawRouteViews(TPageCanvas& canvas, const TPieChamber& chamber, const TRoute& route,
                                const QRectF& area, TUnits units = TUnits::Millimetres, const TPageTexts& texts = {});

}  // namespace zelvanor
