#include "drawing/map_cells.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

namespace {

// A cell per swept value, or per pixel where the values are more.
void FitCells(TMapAxis& axis, int pixels) {
  axis.cells = static_cast<int>(std::clamp<long long>(axis.count, 1, std::max(1, pixels)));
}

std::size_t CellOf(const TMapAxis& axis, long long i) {
  return static_cast<std::size_t>(i * axis.cells / std::max<long long>(1, axis.count));
}

}  // namespace

void StartMapCells(TSweepMapData& map, int width, int height) {
  FitCells(map.x, width);
  FitCells(map.y, height);
  map.cells.assign(static_cast<std::size_t>(map.x.cells) * static_cast<std::size_t>(map.y.cells), TMapCell{});
}

void AddMapPoint(TSweepMapData& map, long long i, long long j, TPointKind kind, double value) {
  TMapCell& cell = map.cells[CellOf(map.y, i) * static_cast<std::size_t>(map.x.cells) + CellOf(map.x, j)];
  cell.kinds |= static_cast<std::uint8_t>(1U << static_cast<unsigned>(kind));
  if (std::isfinite(value)) {
    cell.sum += value;
    ++cell.valued;
  }
}

}  // namespace zelvanor
