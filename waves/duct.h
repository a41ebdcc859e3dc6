#pragma once

// A duct cut into cells of equal length along its centreline: the areas of
// the faces between the cells and the volume of each cell.

#include <cstddef>
#include <functional>
#include <vector>

namespace zelvanor {

// The most cells a duct may have, so that no input makes a run without end.
inline constexpr std::size_t kMostCells = 100000;

struct TDuct {
  double length = 0;                // m
  double dx = 0;                    // cell length, m
  std::vector<double> x;            // cell centres, m from the first end
  std::vector<double> face_area;    // one more than the cells, m^2
  std::vector<double> volume;       // m^3
  std::vector<double> diameter;     // at the cell centre, m
  // What each step divides by, divided once: 1 / volume, (A_right -
  // A_left) / volume (the area's A'/A) and 1 / diameter.
  std::vector<double> inverse_volume;
  std::vector<double> area_change;
  std::vector<double> inverse_diameter;
  std::size_t Cells() const { return volume.size(); }
};

// The cross-section area, m^2, at x m along the duct.
using TAreaLaw = std::function<double(double x)>;

// As many cells as make each at most `cell_length` long (the last one not
// shorter); refuses, with EWaveError, a length or cell that makes no duct
// or more than kMostCells cells. The volume of each cell is Simpson's rule
// over its length, exact for the cylinders and cones of a chamber.
TDuct MakeDuct(double length, double cell_length, const TAreaLaw& area);

}  // namespace zelvanor
