#pragma once

// Plane geometry of one unrolled cone, in millimetres with the y axis up and
// angles in degrees counted counter-clockwise. Page tiling asks these
// questions of the pattern, so that a page is printed only where the
// pattern's sheet or ink actually lies.

#include <vector>

namespace zelvanor {

struct TPoint {
  double x = 0;
  double y = 0;
};

// An axis-parallel box, x0 <= x1 and y0 <= y1.
struct TBox {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

// An annular sector around the origin: radii inner..outer, from the angle
// start through sweep (0 < sweep < 360).
struct TPlacedSector {
  double inner = 0;
  double outer = 0;
  double start = 0;
  double sweep = 0;
};

TPoint Polar(double radius, double degrees);
TPoint Rotate(TPoint p, double degrees);

TBox BoxAround(const std::vector<TPoint>& points);
TBox Union(const TBox& a, const TBox& b);
bool BoxesMeet(const TBox& a, const TBox& b);
bool BoxContains(const TBox& box, TPoint p);

// True when the angle lies on the arc from start through sweep.
bool AngleOnArc(double degrees, double start, double sweep);

bool SectorContains(const TPlacedSector& sector, TPoint p);
bool SegmentMeetsBox(TPoint from, TPoint to, const TBox& box);
// An arc around the origin.
bool ArcMeetsBox(double radius, double start, double sweep, const TBox& box);
// True when the box and the closed sector (its sheet, not only its outline)
// share a point.
bool SectorMeetsBox(const TPlacedSector& sector, const TBox& box);
TBox SectorBounds(const TPlacedSector& sector);
double SectorArea(const TPlacedSector& sector);

}  // namespace zelvanor
