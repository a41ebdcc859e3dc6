#include "waves/duct.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/number_text.h"
#include "waves/wave_error.h"

namespace zelvanor {

TDuct MakeDuct(double length, double cell_length, const TAreaLaw& area) {
  if (!(length > 0) || !std::isfinite(length)) throw EWaveError("the duct has no length to simulate");
  if (!(cell_length > 0) || !std::isfinite(cell_length)) throw EWaveError("the cell length must be above 0");
  const double cells = std::ceil(length / cell_length * (1 - 1e-12));
  if (cells > static_cast<double>(kMostCells)) {
    throw EWaveError("the duct of " + ExactFixed(length * 1000, 6) + " mm would need " +
                     std::to_string(static_cast<long long>(cells)) + " cells of " + ExactFixed(cell_length * 1000, 6) +
                     " mm, more than " + std::to_string(kMostCells) + ": use longer cells");
  }
  TDuct duct;
  const std::size_t n = static_cast<std::size_t>(std::max(1.0, cells));
  duct.length = length;
  duct.dx = length / static_cast<double>(n);
  duct.x.resize(n);
  duct.volume.resize(n);
  duct.diameter.resize(n);
  duct.face_area.resize(n + 1);
  for (std::size_t i = 0; i <= n; ++i) duct.face_area[i] = area(duct.dx * static_cast<double>(i));
  for (std::size_t i = 0; i < n; ++i) {
    const double centre = duct.dx * (static_cast<double>(i) + 0.5);
    const double middle = area(centre);
    duct.x[i] = centre;
    duct.volume[i] = duct.dx / 6 * (duct.face_area[i] + 4 * middle + duct.face_area[i + 1]);
    duct.diameter[i] = std::sqrt(4 * middle / std::numbers::pi);
  }
  for (std::size_t i = 0; i < n; ++i) {
    duct.inverse_volume.push_back(1 / duct.volume[i]);
    duct.area_change.push_back((duct.face_area[i + 1] - duct.face_area[i]) / duct.volume[i]);
    duct.inverse_diameter.push_back(1 / duct.diameter[i]);
  }
  for (std::size_t i = 0; i <= n; ++i) {
    if (!(duct.face_area[i] > 0) || !std::isfinite(duct.face_area[i])) {
      throw EWaveError("the duct's area at " + ExactFixed(duct.dx * static_cast<double>(i) * 1000, 6) +
                       " mm is not above 0");
    }
  }
  return duct;
}

}  // namespace zelvanor
