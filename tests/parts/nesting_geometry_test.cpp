// The geometry under the nesting, each checked by another route: the no-fit
// polygon against Clipper's own overlap of the two shapes moved, the convex
// pieces against the area of their union, the nesting outline against the
// outline's points and the depth it may fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "parts/convex_pieces.h"
#include "parts/flat_part.h"
#include "parts/nesting_outline.h"
#include "parts/no_fit_polygon.h"

using namespace zelvanor;

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// A shape as the library holds it: the corners given counter-clockwise,
// stored clockwise and closed.
libnest2d::PolygonImpl Shape(std::vector<IntPoint> corners) {
  libnest2d::PolygonImpl shape;
  shape.Contour.assign(corners.rbegin(), corners.rend());
  shape.Contour.push_back(shape.Contour.front());
  return shape;
}

// An annular sector between radii r and R through `degrees`, its arcs in
// chords of `steps`, the apex at the origin.
std::vector<IntPoint> Sector(double r, double R, double degrees, int steps) {
  std::vector<IntPoint> corners;
  for (int i = 0; i <= steps; ++i) {
    const double a = degrees * M_PI / 180 * i / steps;
    corners.push_back({std::llround(R * std::cos(a)), std::llround(R * std::sin(a))});
  }
  for (int i = steps; i >= 0; --i) {
    const double a = degrees * M_PI / 180 * i / steps;
    corners.push_back({std::llround(r * std::cos(a)), std::llround(r * std::sin(a))});
  }
  return corners;
}

std::vector<IntPoint> Rectangle(cInt x0, cInt y0, cInt x1, cInt y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Path Moved(const Path& path, IntPoint by) {
  Path moved;
  for (const IntPoint& p : path) moved.push_back({p.X + by.X, p.Y + by.Y});
  return moved;
}

// Clipper's own answer: the two shapes share some area.
bool Overlap(const Path& a, const Path& b) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(a, ClipperLib::ptSubject, true);
  clipper.AddPath(b, ClipperLib::ptClip, true);
  Paths common;
  clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double area = 0;
  for (const Path& p : common) area += std::abs(ClipperLib::Area(p));
  return area > 0;
}

IntPoint TopRight(const Path& path) {
  return *std::max_element(path.begin(), path.end(),
                           [](IntPoint a, IntPoint b) { return a.Y == b.Y ? a.X < b.X : a.Y < b.Y; });
}

IntPoint BottomLeft(const Path& path) {
  return *std::min_element(path.begin(), path.end(),
                           [](IntPoint a, IntPoint b) { return a.Y == b.Y ? a.X < b.X : a.Y < b.Y; });
}

ClipperLib::IntRect Bounds(const Path& path) {
  ClipperLib::IntRect box{path[0].X, path[0].Y, path[0].X, path[0].Y};
  for (const IntPoint& p : path) {
    box = {std::min(box.left, p.X), std::max(box.top, p.Y), std::max(box.right, p.X), std::min(box.bottom, p.Y)};
  }
  return box;
}

double DistanceToEdges(IntPoint p, const libnest2d::PolygonImpl& shape) {
  double least = 1e300;
  const auto along = [&](const Path& path) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const double ax = static_cast<double>(path[i].X), ay = static_cast<double>(path[i].Y);
      const double dx = static_cast<double>(path[i + 1].X) - ax, dy = static_cast<double>(path[i + 1].Y) - ay;
      const double px = static_cast<double>(p.X) - ax, py = static_cast<double>(p.Y) - ay;
      const double length = dx * dx + dy * dy;
      const double t = length == 0 ? 0 : std::clamp((px * dx + py * dy) / length, 0.0, 1.0);
      least = std::min(least, std::hypot(px - t * dx, py - t * dy));
    }
  };
  along(shape.Contour);
  for (const Path& hole : shape.Holes) along(hole);
  return least;
}

struct TNoFitCase {
  const char* name;
  std::vector<IntPoint> stationary;  // counter-clockwise
  std::vector<IntPoint> orbiter;
  cInt step;            // of the grid of moves tried
  bool cached = false;  // found in a cache that met the pair at other places
};

void PrintTo(const TNoFitCase& c, std::ostream* os) { *os << c.name; }

// A frame round a cavity whose mouth is narrower than the square inside it.
const std::vector<IntPoint> kCup = {{0, 0},       {10000, 0},   {10000, 10000}, {6000, 10000},
                                    {6000, 8000}, {8000, 8000}, {8000, 2000},   {2000, 2000},
                                    {2000, 8000}, {4000, 8000}, {4000, 10000},  {0, 10000}};

class NoFit : public testing::TestWithParam<TNoFitCase> {};

// Where the placer puts the polygon (the library's correction, by the point
// returned), a move of the orbiter makes the two overlap exactly when it
// takes the orbiter's top-right corner inside the polygon.
TEST_P(NoFit, OverlapExactlyInside) {
  const TNoFitCase& c = GetParam();
  const libnest2d::PolygonImpl stationary = Shape(c.stationary);
  const libnest2d::PolygonImpl orbiter = Shape(c.orbiter);
  const bool cached = GetParam().cached;
  std::optional<TConvexPieceCache> cache;
  if (cached) {
    // The pair met first elsewhere: the polygon found again is moved along.
    cache.emplace();
    libnest2d::PolygonImpl away = stationary, other = orbiter;
    libnest2d::shapelike::translate(away, IntPoint{-7777, 31415});
    libnest2d::shapelike::translate(other, IntPoint{2718, -1414});
    NoFitPolygon(away, other);
  }
  libnest2d::nfp::NfpResult<libnest2d::PolygonImpl> nfp = NoFitPolygon(stationary, orbiter);
  const IntPoint top = TopRight(orbiter.Contour);
  const IntPoint touch = TopRight(stationary.Contour) - BottomLeft(orbiter.Contour);
  libnest2d::shapelike::translate(nfp.first, top + touch - nfp.second);

  const ClipperLib::IntRect around = Bounds(stationary.Contour);
  const ClipperLib::IntRect own = Bounds(orbiter.Contour);
  int inside = 0, outside = 0, holes = 0;
  for (cInt dx = around.left - own.right - c.step; dx <= around.right - own.left + c.step; dx += c.step) {
    for (cInt dy = around.bottom - own.top - c.step; dy <= around.top - own.bottom + c.step; dy += c.step) {
      const IntPoint at{top.X + dx, top.Y + dy};
      // Within a few units of the edge the two only touch, and Clipper's
      // rounded intersection cannot tell a sliver from nothing.
      if (DistanceToEdges(at, nfp.first) < 3) continue;
      int where = ClipperLib::PointInPolygon(at, nfp.first.Contour);
      if (where == -1) continue;  // on the edge: the two touch
      bool in_hole = false;
      for (const Path& hole : nfp.first.Holes) {
        const int in = ClipperLib::PointInPolygon(at, hole);
        if (in == -1) where = -1;
        if (in == 1) in_hole = true;
      }
      if (where == -1) continue;
      const bool in_nfp = where == 1 && !in_hole;
      holes += in_hole;
      (in_nfp ? inside : outside) += 1;
      ASSERT_EQ(in_nfp, Overlap(stationary.Contour, Moved(orbiter.Contour, {dx, dy})))
          << "moved by " << dx << ", " << dy;
    }
  }
  EXPECT_GT(inside, 0);
  EXPECT_GT(outside, 0);
  if (std::string(c.name).starts_with("SquareInACup")) {
    EXPECT_GT(holes, 0) << "the cavity's places are missing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ShapePairs, NoFit,
    testing::Values(TNoFitCase{"SquareBySquare", Rectangle(0, 0, 1000, 1000), Rectangle(0, 0, 500, 700), 50},
                    TNoFitCase{"SquareByLShape",
                               {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}},
                               Rectangle(0, 0, 900, 900),
                               100},
                    TNoFitCase{"LShapeByLShape",
                               {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}},
                               {{0, 0}, {2000, 0}, {2000, 2000}, {1500, 2000}, {1500, 500}, {0, 500}},
                               100},
                    TNoFitCase{"SquareBySector", Sector(3000, 5000, 120, 12), Rectangle(0, 0, 1500, 1200), 125},
                    TNoFitCase{"SectorBySector", Sector(3000, 5000, 100, 10), Sector(2000, 3000, 140, 7), 150},
                    TNoFitCase{"SquareInACup", kCup, Rectangle(0, 0, 3000, 3000), 125},
                    TNoFitCase{"SectorBySectorCached", Sector(3000, 5000, 100, 10), Sector(2000, 3000, 140, 7), 150,
                               true},
                    TNoFitCase{"SquareInACupCached", kCup, Rectangle(0, 0, 3000, 3000), 125, true}),
    [](const testing::TestParamInfo<TNoFitCase>& info) { return std::string(info.param.name); });

std::vector<TPoint> Points(const std::vector<IntPoint>& corners) {
  std::vector<TPoint> points;
  for (const IntPoint& p : corners) points.push_back({static_cast<double>(p.X), static_cast<double>(p.Y)});
  return points;
}

Path PathOf(const std::vector<TPoint>& points) {
  Path path;
  for (const TPoint& p : points) path.push_back({std::llround(p.x), std::llround(p.y)});
  return path;
}

struct TPiecesCase {
  const char* name;
  std::vector<IntPoint> polygon;
};

void PrintTo(const TPiecesCase& c, std::ostream* os) { *os << c.name; }

class Pieces : public testing::TestWithParam<TPiecesCase> {};

TEST_P(Pieces, ConvexAndTilingThePolygon) {
  const TPiecesCase& c = GetParam();
  const std::vector<TPoint> polygon = Points(c.polygon);
  const std::vector<std::vector<TPoint>> pieces = ConvexPieces(polygon);
  ASSERT_FALSE(pieces.empty());
  // No more pieces than each reflex corner cut twice leaves.
  std::size_t reflex = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    reflex += Cross(polygon[i], polygon[(i + 1) % polygon.size()], polygon[(i + 2) % polygon.size()]) < 0;
  }
  EXPECT_LE(pieces.size(), 2 * reflex + 1);
  double total = 0;
  Paths all;
  for (const std::vector<TPoint>& piece : pieces) {
    ASSERT_GE(piece.size(), 3u);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      EXPECT_GE(Cross(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]), 0) << "not convex";
    }
    all.push_back(PathOf(piece));
    total += ClipperLib::Area(all.back());
  }
  // Pieces that tile it cover its area once: their union is the polygon and
  // their areas add up to its area.
  const double area = ClipperLib::Area(PathOf(polygon));
  EXPECT_DOUBLE_EQ(total, area);
  ClipperLib::Clipper clipper;
  clipper.AddPaths(all, ClipperLib::ptSubject, true);
  clipper.AddPath(PathOf(polygon), ClipperLib::ptClip, true);
  Paths apart;
  clipper.Execute(ClipperLib::ctXor, apart, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double left = 0;
  for (const Path& p : apart) left += std::abs(ClipperLib::Area(p));
  EXPECT_EQ(left, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, Pieces,
    testing::Values(TPiecesCase{"ConvexStaysWhole", Rectangle(0, 0, 1000, 500)},
                    TPiecesCase{"LShape", {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}}},
                    TPiecesCase{"Sector", Sector(3000, 5000, 120, 12)}, TPiecesCase{"Cup", kCup}),
    [](const testing::TestParamInfo<TPiecesCase>& info) { return std::string(info.param.name); });

// An annular sector's outline as a part holds it, counter-clockwise.
TOutline SectorOutline(double inner, double outer, double degrees) {
  const double bulge = std::tan(degrees * M_PI / 180 / 4);
  const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
  return {{{inner, 0}, 0}, {{outer, 0}, bulge}, {{outer * c, outer * s}, 0}, {{inner * c, inner * s}, -bulge}};
}

double DistanceToPolygon(TPoint p, const std::vector<TPoint>& polygon) {
  double least = 1e300;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    least = std::min(least, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
  }
  return least;
}

struct TOutlineCase {
  const char* name;
  TOutline cut;
  double pocket;       // tolerance, mm
  bool stays_concave;  // a bend deeper than the tolerance is left open
};

void PrintTo(const TOutlineCase& c, std::ostream* os) { *os << c.name; }

class NestingOutlines : public testing::TestWithParam<TOutlineCase> {};

TEST_P(NestingOutlines, HoldsTheOutlineAndFillsNoDeeperThanAsked) {
  const TOutlineCase& c = GetParam();
  const double chord = 0.05;
  const std::vector<TPoint> fine = OutlinePoints(c.cut, chord);
  const std::vector<TPoint> nesting = NestingOutline(c.cut, chord, c.pocket);
  // In micrometres, as the nesting holds it.
  const auto micrometres = [](std::vector<TPoint> points) {
    for (TPoint& p : points) p = {p.x * 1000, p.y * 1000};
    return points;
  };
  const Path outer = PathOf(micrometres(nesting));
  ASSERT_TRUE(ClipperLib::Orientation(outer)) << "not counter-clockwise";
  Paths simple;
  ClipperLib::SimplifyPolygon(outer, simple);
  EXPECT_EQ(simple.size(), 1u) << "the polygon crosses itself";
  // Every point of the outline lies inside or on it.
  for (const TPoint& p : micrometres(fine)) {
    EXPECT_NE(ClipperLib::PointInPolygon({std::llround(p.x), std::llround(p.y)}, outer), 0) << p.x << ", " << p.y;
  }
  // What it adds lies within the tolerance of the outline: every point along
  // its edges.
  for (std::size_t i = 0; i < nesting.size(); ++i) {
    const TPoint a = nesting[i], b = nesting[(i + 1) % nesting.size()];
    for (int k = 0; k <= 20; ++k) {
      const TPoint p{a.x + (b.x - a.x) * k / 20, a.y + (b.y - a.y) * k / 20};
      EXPECT_LE(DistanceToPolygon(p, fine), c.pocket + 1e-9);
    }
  }
  bool concave = false;
  for (std::size_t i = 0; i < nesting.size(); ++i) {
    concave |= Cross(nesting[i], nesting[(i + 1) % nesting.size()], nesting[(i + 2) % nesting.size()]) < 0;
  }
  EXPECT_EQ(concave, c.stays_concave);
  EXPECT_LE(nesting.size(), fine.size());
}

// A sector's inner arc stands r (1 - cos(θ/2)) deep: 400 mm through 90° is
// 117 mm deep, 2000 mm through 10° only 7.6 mm.
INSTANTIATE_TEST_SUITE_P(
    Outlines, NestingOutlines,
    testing::Values(
        TOutlineCase{"Rectangle", {{{0, 0}, 0}, {{300, 0}, 0}, {{300, 100}, 0}, {{0, 100}, 0}}, 1, false},
        TOutlineCase{"DeepSectorStaysOpen", SectorOutline(400, 500, 90), 1, true},
        TOutlineCase{"ShallowSectorFilled", SectorOutline(2000, 2100, 10), 8, false},
        TOutlineCase{"ShallowSectorLeftAtAFinerTolerance", SectorOutline(2000, 2100, 10), 1, true},
        TOutlineCase{
            "Notch",
            {{{0, 0}, 0}, {{100, 0}, 0}, {{100, 50}, 0}, {{60, 50}, 0}, {{50, 49.5}, 0}, {{40, 50}, 0}, {{0, 50}, 0}},
            1,
            false},
        TOutlineCase{
            "DeepNotch",
            {{{0, 0}, 0}, {{100, 0}, 0}, {{100, 50}, 0}, {{60, 50}, 0}, {{50, 30}, 0}, {{40, 50}, 0}, {{0, 50}, 0}},
            1,
            true}),
    [](const testing::TestParamInfo<TOutlineCase>& info) { return std::string(info.param.name); });

}  // namespace
