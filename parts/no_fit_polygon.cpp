#include "parts/no_fit_polygon.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "parts/convex_pieces.h"

namespace zelvanor {

namespace {

namespace sl = libnest2d::shapelike;
using libnest2d::PointImpl;
using libnest2d::PolygonImpl;
using TPath = ClipperLib::Path;

// A shape's corners measured from its first one, so that a shape moved
// finds its pieces again.
struct TPathHash {
  std::size_t operator()(const TPath& path) const {
    std::size_t h = path.size();
    for (const ClipperLib::IntPoint& p : path) {
      h = h * 1000003u ^ std::hash<ClipperLib::cInt>()(p.X);
      h = h * 1000003u ^ std::hash<ClipperLib::cInt>()(p.Y);
    }
    return h;
  }
};
using TPieceMap = std::unordered_map<TPath, std::vector<PolygonImpl>, TPathHash>;

// Two shapes, each from its first corner: their no-fit polygon is the same,
// moved by the stationary one's first corner, wherever the two stand.
struct TPair {
  TPath stationary;
  TPath orbiter;
  bool operator==(const TPair&) const = default;
};
struct TPairHash {
  std::size_t operator()(const TPair& pair) const {
    return TPathHash()(pair.stationary) * 31u ^ TPathHash()(pair.orbiter);
  }
};
using TNoFitMap = std::unordered_map<TPair, libnest2d::nfp::NfpResult<PolygonImpl>, TPairHash>;

}  // namespace

struct TConvexPieceCache::TStore {
  TPieceMap pieces;
  TNoFitMap no_fits;
};

namespace {

// Enough for every turn of every part of a large nesting, and for the pairs
// that meet most; past them a cache starts again rather than grow without
// end.
constexpr std::size_t kCachedShapes = 4096;
constexpr std::size_t kCachedPairs = 2048;
thread_local TConvexPieceCache::TStore* piece_cache = nullptr;

double Area(const std::vector<TPoint>& polygon) {
  double twice = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  }
  return twice / 2;
}

// The convex pieces of a clockwise closed contour whose first corner is at
// the origin, as clockwise closed shapes.
std::vector<PolygonImpl> PiecesAtOrigin(const TPath& contour) {
  TPath clean = contour;
  ClipperLib::CleanPolygon(clean);
  std::vector<TPoint> polygon;  // counter-clockwise, open
  for (auto p = clean.rbegin(); p != clean.rend(); ++p) {
    polygon.push_back({static_cast<double>(p->X), static_cast<double>(p->Y)});
  }
  if (polygon.size() > 1 && polygon.front().x == polygon.back().x && polygon.front().y == polygon.back().y) {
    polygon.pop_back();
  }
  std::vector<std::vector<TPoint>> pieces = ConvexPieces(polygon);
  double covered = 0;
  for (const std::vector<TPoint>& piece : pieces) covered += Area(piece);
  // Pieces that do not tile the shape (one that touches itself after its
  // corners were rounded to the grid) give way to its convex hull, which
  // holds it: a nesting that wastes some room, never one that overlaps.
  const double area = Area(polygon);
  if (polygon.size() < 3 || !(std::abs(covered - area) <= 1e-9 * std::abs(area) + 1)) {
    PolygonImpl whole;
    whole.Contour = contour;
    return {sl::convexHull(whole)};
  }
  std::vector<PolygonImpl> shapes;
  for (const std::vector<TPoint>& piece : pieces) {
    PolygonImpl& shape = shapes.emplace_back();
    for (auto p = piece.rbegin(); p != piece.rend(); ++p) {
      shape.Contour.push_back({static_cast<ClipperLib::cInt>(p->x), static_cast<ClipperLib::cInt>(p->y)});
    }
    shape.Contour.push_back(shape.Contour.front());
  }
  return shapes;
}

TPath AtOrigin(const TPath& contour) {
  const PointImpl first = contour.front();
  TPath moved = contour;
  for (ClipperLib::IntPoint& p : moved) p = {p.X - first.X, p.Y - first.Y};
  return moved;
}

// The shape's convex pieces where it stands.
std::vector<PolygonImpl> Pieces(const PolygonImpl& shape) {
  const PointImpl first = shape.Contour.front();
  const TPath key = AtOrigin(shape.Contour);
  std::vector<PolygonImpl> computed;
  const std::vector<PolygonImpl>* pieces = nullptr;
  if (piece_cache) {
    TPieceMap& cached = piece_cache->pieces;
    if (cached.size() >= kCachedShapes) cached.clear();
    auto found = cached.find(key);
    if (found == cached.end()) found = cached.emplace(key, PiecesAtOrigin(key)).first;
    pieces = &found->second;
  } else {
    computed = PiecesAtOrigin(key);
    pieces = &computed;
  }
  std::vector<PolygonImpl> moved = *pieces;
  for (PolygonImpl& piece : moved) sl::translate(piece, first);
  return moved;
}

libnest2d::nfp::NfpResult<PolygonImpl> ComputeNoFitPolygon(const PolygonImpl& stationary, const PolygonImpl& orbiter) {
  using libnest2d::nfp::leftmostDownVertex;
  using libnest2d::nfp::rightmostUpVertex;
  // The orbiter moved by t overlaps the stationary shape where t lies in the
  // stationary shape summed with the orbiter turned half round: the union of
  // the sums of their convex pieces. A convex sum's top-right corner is the
  // sum of its terms' top-right corners, which places it.
  libnest2d::nfp::Shapes<PolygonImpl> sums;
  const std::vector<PolygonImpl> fixed = Pieces(stationary);
  const std::vector<PolygonImpl> moving = Pieces(orbiter);
  for (const PolygonImpl& s : fixed) {
    for (const PolygonImpl& o : moving) {
      PolygonImpl sum = libnest2d::nfp::nfpConvexOnly(s, o).first;
      sl::translate(sum, rightmostUpVertex(s) - leftmostDownVertex(o) - rightmostUpVertex(sum));
      sums.push_back(std::move(sum));
    }
  }
  libnest2d::nfp::Shapes<PolygonImpl> merged = libnest2d::nfp::merge(sums);
  PolygonImpl nfp;
  if (merged.size() == 1) {
    nfp = std::move(merged.front());
  } else {
    // The sum of two connected shapes is connected; should the merge still
    // split it, their hull holds every place of overlap.
    nfp = sl::convexHull(merged);
  }
  // Places of the orbiter's top-right corner, and the point that the
  // placer's correction leaves where it is.
  const PointImpl top = rightmostUpVertex(orbiter);
  sl::translate(nfp, top);
  return {nfp, top + rightmostUpVertex(stationary) - leftmostDownVertex(orbiter)};
}

}  // namespace

TConvexPieceCache::TConvexPieceCache() : store_(std::make_unique<TStore>()), previous_(piece_cache) {
  piece_cache = store_.get();
}

TConvexPieceCache::~TConvexPieceCache() { piece_cache = previous_; }

libnest2d::nfp::NfpResult<PolygonImpl> NoFitPolygon(const PolygonImpl& stationary, const PolygonImpl& orbiter) {
  if (!piece_cache) return ComputeNoFitPolygon(stationary, orbiter);
  TNoFitMap& cached = piece_cache->no_fits;
  if (cached.size() >= kCachedPairs) cached.clear();
  TPair pair{AtOrigin(stationary.Contour), AtOrigin(orbiter.Contour)};
  auto found = cached.find(pair);
  if (found == cached.end()) {
    PolygonImpl fixed, moving;
    fixed.Contour = pair.stationary;
    moving.Contour = pair.orbiter;
    libnest2d::nfp::NfpResult<PolygonImpl> computed = ComputeNoFitPolygon(fixed, moving);
    found = cached.emplace(std::move(pair), std::move(computed)).first;
  }
  libnest2d::nfp::NfpResult<PolygonImpl> result = found->second;
  const PointImpl by = stationary.Contour.front();
  sl::translate(result.first, by);
  result.second += by;
  return result;
}

}  // namespace zelvanor
