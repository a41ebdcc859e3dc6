#pragma once

// The error box and the information box, as the main window gets them.

#include "Unit1/window_boxes.h"

namespace zelvanor {

TWindowBoxes MessageBoxes();

}  // namespace zelvanor
