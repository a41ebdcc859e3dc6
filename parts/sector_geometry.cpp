#include "parts/sector_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Allows for the rounding of sines and cosines at the ends of an arc.
constexpr double kAngleSlack = 1e-9;

double Normalised(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d;
}

}  // namespace

bool AngleOnArc(double degrees, double start, double sweep) {
  const double from_start = Normalised(degrees - start);
  return from_start <= sweep + kAngleSlack || from_start >= 360 - kAngleSlack;
}

bool SectorContains(const TPlacedSector& sector, TPoint p) {
  const double r = std::hypot(p.x, p.y);
  if (r < sector.inner || r > sector.outer) return false;
  if (r == 0) return true;
  return AngleOnArc(std::atan2(p.y, p.x) / kDegree, sector.start, sector.sweep);
}

bool ArcMeetsBox(double radius, double start, double sweep, const TBox& box) {
  if (BoxContains(box, Polar(radius, start)) || BoxContains(box, Polar(radius, start + sweep))) return true;
  // Otherwise the arc can only reach into the box across one of its sides.
  const auto crossing_on_arc = [&](double x, double y) { return AngleOnArc(std::atan2(y, x) / kDegree, start, sweep); };
  for (const double y : {box.y0, box.y1}) {
    if (std::abs(y) > radius) continue;
    const double x = std::sqrt(radius * radius - y * y);
    for (const double cx : {x, -x}) {
      if (cx >= box.x0 && cx <= box.x1 && crossing_on_arc(cx, y)) return true;
    }
  }
  for (const double x : {box.x0, box.x1}) {
    if (std::abs(x) > radius) continue;
    const double y = std::sqrt(radius * radius - x * x);
    for (const double cy : {y, -y}) {
      if (cy >= box.y0 && cy <= box.y1 && crossing_on_arc(x, cy)) return true;
    }
  }
  return false;
}

bool SectorMeetsBox(const TPlacedSector& sector, const TBox& box) {
  // Two connected shapes meet when one holds a corner of the other or their
  // outlines cross; a box wholly inside the sector holds all its corners in it.
  for (const TPoint corner :
       {TPoint{box.x0, box.y0}, TPoint{box.x1, box.y0}, TPoint{box.x0, box.y1}, TPoint{box.x1, box.y1}}) {
    if (SectorContains(sector, corner)) return true;
  }
  const double end = sector.start + sector.sweep;
  if (SegmentMeetsBox(Polar(sector.inner, sector.start), Polar(sector.outer, sector.start), box)) return true;
  if (SegmentMeetsBox(Polar(sector.inner, end), Polar(sector.outer, end), box)) return true;
  if (ArcMeetsBox(sector.outer, sector.start, sector.sweep, box)) return true;
  return sector.inner > 0 && ArcMeetsBox(sector.inner, sector.start, sector.sweep, box);
}

TBox SectorBounds(const TPlacedSector& sector) {
  const double end = sector.start + sector.sweep;
  std::vector<TPoint> points{Polar(sector.inner, sector.start), Polar(sector.outer, sector.start),
                             Polar(sector.inner, end), Polar(sector.outer, end)};
  // Inner arc points never reach beyond the outer arc or the corners.
  for (const double axis : {0.0, 90.0, 180.0, 270.0}) {
    if (AngleOnArc(axis, sector.start, sector.sweep)) points.push_back(Polar(sector.outer, axis));
  }
  return BoxAround(points);
}

double SectorArea(const TPlacedSector& sector) {
  return sector.sweep * kDegree / 2 * (sector.outer * sector.outer - sector.inner * sector.inner);
}

}  // namespace zelvanor
