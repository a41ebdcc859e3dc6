#include "drawing/outline_edges.h"

#include <cmath>

#include "parts/outline_arc.h"
#include "parts/sector_geometry.h"

namespace zelvanor {

namespace {

TOutlineEdge EdgeOf(const TOutlineVertex& from, TPoint to) {
  TOutlineEdge edge;
  edge.from = from.at;
  edge.to = to;
  if (from.bulge == 0) return edge;
  const TEdgeArc arc = EdgeArc(from, to);
  edge.arc = true;
  edge.centre = arc.centre;
  edge.radius = arc.radius;
  edge.start = arc.start;
  edge.sweep = arc.sweep;
  return edge;
}

// Even-odd count of the crossings of the ray from `p` towards +x with the
// straight segment, ends counted half-open so that a shared corner counts once.
bool RayCrosses(TPoint a, TPoint b, TPoint p) {
  if ((a.y > p.y) == (b.y > p.y)) return false;
  const double x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
  return x > p.x;
}

// The region between an arc and its chord holds the point.
bool InArcCap(const TOutlineEdge& edge, TPoint p) {
  if (std::hypot(p.x - edge.centre.x, p.y - edge.centre.y) > edge.radius) return false;
  const TPoint mid = Polar(edge.radius, edge.start + edge.sweep / 2);
  const TPoint arc_middle{edge.centre.x + mid.x, edge.centre.y + mid.y};
  const auto side = [&](TPoint q) {
    return (edge.to.x - edge.from.x) * (q.y - edge.from.y) - (edge.to.y - edge.from.y) * (q.x - edge.from.x);
  };
  return (side(p) > 0) == (side(arc_middle) > 0);
}

// The sheet is the polygon of the corners with each arc's cap added or
// taken away: even-odd over the chords and the caps together.
bool EdgesHold(const std::vector<TOutlineEdge>& edges, TPoint p) {
  bool inside = false;
  for (const TOutlineEdge& edge : edges) {
    if (RayCrosses(edge.from, edge.to, p)) inside = !inside;
    if (edge.arc && InArcCap(edge, p)) inside = !inside;
  }
  return inside;
}

}  // namespace

std::vector<TOutlineEdge> OutlineEdges(const TOutline& outline) {
  std::vector<TOutlineEdge> edges;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    edges.push_back(EdgeOf(outline[i], outline[(i + 1) % outline.size()].at));
  }
  return edges;
}

bool OutlineMeetsBox(const TOutline& outline, const TBox& box) {
  // Two connected shapes meet when one holds a point of the other or their
  // outlines cross.
  const std::vector<TOutlineEdge> edges = OutlineEdges(outline);
  for (const TPoint corner :
       {TPoint{box.x0, box.y0}, TPoint{box.x1, box.y0}, TPoint{box.x0, box.y1}, TPoint{box.x1, box.y1}}) {
    if (EdgesHold(edges, corner)) return true;
  }
  for (const TOutlineEdge& edge : edges) {
    if (!edge.arc) {
      if (SegmentMeetsBox(edge.from, edge.to, box)) return true;
      continue;
    }
    const TBox around{box.x0 - edge.centre.x, box.y0 - edge.centre.y, box.x1 - edge.centre.x, box.y1 - edge.centre.y};
    const double start = edge.sweep >= 0 ? edge.start : edge.start + edge.sweep;
    if (ArcMeetsBox(edge.radius, start, std::abs(edge.sweep), around)) return true;
  }
  return false;
}

}  // namespace zelvanor
