#include "tests/waves/area_mach.h"

#include <cmath>

namespace zelvanor {

double AreaRatio(double m, double g) {
  return 1 / m * std::pow(2 / (g + 1) * (1 + (g - 1) / 2 * m * m), (g + 1) / (2 * (g - 1)));
}

double MachFromAreaRatio(double ratio, double g, bool supersonic) {
  double low = supersonic ? 1 : 1e-9;
  double high = supersonic ? 50 : 1;
  for (int i = 0; i < 200; ++i) {
    const double middle = 0.5 * (low + high);
    // Subsonic: the ratio falls as M rises; supersonic: it rises.
    const bool above = AreaRatio(middle, g) > ratio;
    if (above != supersonic) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return 0.5 * (low + high);
}

double MachFromPressureRatio(double ratio, double g) {
  return std::sqrt(2 / (g - 1) * (std::pow(ratio, -(g - 1) / g) - 1));
}

}  // namespace zelvanor
