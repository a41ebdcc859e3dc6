#pragma once

// A canvas that draws nowhere, for what a drawing covers before it is
// shown: it measures texts as a view's canvas does, at the PDF's resolution.

#include <functional>

#include "drawing/page_canvas.h"

namespace zelvanor {

void OnProbeCanvas(const std::function<void(TPageCanvas& canvas)>& draw);

}  // namespace zelvanor
