#pragma once

// The plane vocabulary of the parts model and of everything that draws it:
// points and axis-parallel boxes in millimetres, y up, angles in degrees
// counted counter-clockwise. Every feature works in these; a Qt renderer
// turns them into its own types only where it paints.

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

TPoint Polar(double radius, double degrees);
TPoint Rotate(TPoint p, double degrees);

// The z of (a - o) x (b - o): positive when o, a, b turn counter-clockwise.
double Cross(TPoint o, TPoint a, TPoint b);

// The bounds of the points; there must be at least one.
TBox BoxAround(const std::vector<TPoint>& points);
TBox Union(const TBox& a, const TBox& b);
// Closed boxes: touching counts.
bool BoxesMeet(const TBox& a, const TBox& b);
bool BoxContains(const TBox& box, TPoint p);
bool SegmentMeetsBox(TPoint from, TPoint to, const TBox& box);

}  // namespace zelvanor
