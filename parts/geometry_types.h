#pragma once

// The plane vocabulary of the parts model and of everything that draws it:
// points and axis-parallel boxes in millimetres, y up, angles in degrees
// counted counter-clockwise. Every feature works in these; a Qt renderer
// turns them into its own types only where it paints.

#include <algorithm>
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
// The cosine and sine of a turn, worked out once for the many points that
// one turn moves: an outline turned for nesting has hundreds.
struct TTurn {
  double c = 1;
  double s = 0;
};
TTurn TurnOf(double degrees);
inline TPoint Rotate(TPoint p, const TTurn& turn) {
  return {turn.c * p.x - turn.s * p.y, turn.s * p.x + turn.c * p.y};
}
TPoint Rotate(TPoint p, double degrees);

// The z of (a - o) x (b - o): positive when o, a, b turn counter-clockwise.
double Cross(TPoint o, TPoint a, TPoint b);

// The bounds of the points; there must be at least one.
TBox BoxAround(const std::vector<TPoint>& points);
TBox Union(const TBox& a, const TBox& b);
// Closed boxes: touching counts. Inline, with the segment test, since the
// search for a label's free place asks them many thousand times a page.
inline bool BoxesMeet(const TBox& a, const TBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
bool BoxContains(const TBox& box, TPoint p);
// Liang-Barsky: the part of the segment inside the box is not empty.
inline bool SegmentMeetsBox(TPoint from, TPoint to, const TBox& box) {
  double t0 = 0;
  double t1 = 1;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {from.x - box.x0, box.x1 - from.x, from.y - box.y0, box.y1 - from.y};
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace zelvanor
