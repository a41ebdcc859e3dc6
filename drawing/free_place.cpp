#include "drawing/free_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zelvanor {

namespace {

struct TRings {
  double step;  // mm between two places tried
  int count;
};

// Up to 12 mm in steps of 1 mm, to 60 mm in steps of 3 mm, to 400 mm in
// steps of 8 mm.
constexpr std::array<TRings, 3> kRings{{{1, 12}, {3, 20}, {8, 50}}};

}  // namespace

std::optional<TBox> ShiftedInto(const TBox& box, const TBox& area) {
  if (box.Width() > area.Width() || box.Height() > area.Height()) return std::nullopt;
  const double dx = std::max(0.0, area.x0 - box.x0) - std::max(0.0, box.x1 - area.x1);
  const double dy = std::max(0.0, area.y0 - box.y0) - std::max(0.0, box.y1 - area.y1);
  return Moved(box, dx, dy);
}

std::optional<TBox> NearestFreeBox(const TBox& box, const TFreeTest& free, const std::optional<TBox>& area) {
  const std::optional<TBox> base = area ? ShiftedInto(box, *area) : box;
  if (!base) return std::nullopt;
  const double base_shift = std::hypot(base->x0 - box.x0, base->y0 - box.y0);
  for (const TRings& rings : kRings) {
    // Distances compared as their squares; the nearest one's kept as well.
    std::optional<TBox> best;
    double best_square = 0;
    double best_distance = 0;
    for (int ring = 0; ring <= rings.count; ++ring) {
      // Every place on a farther ring lies at least this far from the box.
      if (best && ring * rings.step - base_shift > best_distance) break;
      // The ring's places: its first and last columns whole, the top and
      // bottom of the columns between.
      for (int i = -ring; i <= ring; ++i) {
        const bool edge_column = std::abs(i) == ring;
        for (int j = -ring; j <= ring; j += (edge_column || ring == 0) ? 1 : 2 * ring) {
          TBox place = Moved(*base, i * rings.step, j * rings.step);
          if (area) {
            const std::optional<TBox> inside = ShiftedInto(place, *area);
            if (!inside) continue;
            place = *inside;
          }
          const double dx = place.x0 - box.x0;
          const double dy = place.y0 - box.y0;
          const double square = dx * dx + dy * dy;
          if (best && square >= best_square) continue;
          if (!free(place)) continue;
          best = place;
          best_square = square;
          best_distance = std::sqrt(square);
        }
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace zelvanor
