#pragma once

// The plots of the simulated waves, in the drawing program alone: they
// need Qt's GUI and its SVG module.

#include "cli/run_waves.h"

namespace zelvanor {

TWavePlotWriters WavePlotWriters();

}  // namespace zelvanor
