#pragma once

// A text measure that measures each text at each size once: the tiling asks
// the sizes of one figure's labels again for every turn it tries, and Qt's
// text layout costs far more than a look-up.

#include "drawing/pattern_figure.h"

namespace zelvanor {

// Gives what `measure` gives; copies share what was measured. Not for use
// from two threads at once.
TTextMeasure Remembered(TTextMeasure measure);

}  // namespace zelvanor
