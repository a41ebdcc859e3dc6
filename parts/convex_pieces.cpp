#include "parts/convex_pieces.h"

#include <CGAL/Partition_traits_2.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/partition_2.h>

#include <iterator>
#include <list>

namespace zelvanor {

namespace {

// Plain doubles: the corners lie on an integer grid small enough that the
// orientation tests, the partition's only arithmetic, are exact in them,
// which spares the exact number types and the libraries they link.
using TKernel = CGAL::Simple_cartesian<double>;
using TTraits = CGAL::Partition_traits_2<TKernel>;

bool IsConvex(const std::vector<TPoint>& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < 0) return false;
  }
  return true;
}

}  // namespace

std::vector<std::vector<TPoint>> ConvexPieces(const std::vector<TPoint>& polygon) {
  if (polygon.size() <= 3 || IsConvex(polygon)) return {polygon};
  std::vector<TTraits::Point_2> corners;
  corners.reserve(polygon.size());
  for (const TPoint& p : polygon) corners.emplace_back(p.x, p.y);
  std::list<TTraits::Polygon_2> partition;
  CGAL::approx_convex_partition_2(corners.begin(), corners.end(), std::back_inserter(partition), TTraits());
  std::vector<std::vector<TPoint>> pieces;
  for (const TTraits::Polygon_2& piece : partition) {
    std::vector<TPoint>& points = pieces.emplace_back();
    for (auto v = piece.vertices_begin(); v != piece.vertices_end(); ++v) points.push_back({v->x(), v->y()});
  }
  return pieces;
}

}  // namespace zelvanor
