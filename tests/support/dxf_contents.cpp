#include "tests/support/dxf_contents.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <numbers>

namespace zelvanor {

namespace {

class TCollector : public DL_CreationAdapter {
 public:
  explicit TCollector(TDxfContents& out) : out_(out) {}
  void addArc(const DL_ArcData& a) override {
    out_.arcs.push_back({attributes.getLayer(), a.cx, a.cy, a.radius, a.angle1, a.angle2});
  }
  void addLine(const DL_LineData& l) override { out_.lines.push_back({attributes.getLayer(), l.x1, l.y1, l.x2, l.y2}); }
  void addPolyline(const DL_PolylineData& p) override {
    out_.polylines.push_back({attributes.getLayer(), (p.flags & 1) != 0, {}});
  }
  void addVertex(const DL_VertexData& v) override {
    if (!out_.polylines.empty()) out_.polylines.back().vertices.push_back({v.x, v.y, v.bulge});
  }
  void addPoint(const DL_PointData& p) override { out_.points.push_back({attributes.getLayer(), p.x, p.y}); }
  void addText(const DL_TextData& t) override {
    out_.texts.push_back({attributes.getLayer(), t.text, t.ipx, t.ipy, t.height, t.xScaleFactor, t.angle,
                          t.hJustification, t.vJustification});
  }
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") out_.insunits = value;
  }

 private:
  TDxfContents& out_;
};

}  // namespace

TDxfContents ReadDxf(const std::string& path) {
  TDxfContents contents;
  TCollector collector(contents);
  DL_Dxf dxf;
  contents.read = dxf.in(path, &collector);
  return contents;
}

std::vector<TDxfLine> PolylineLines(const TDxfPolyline& polyline) {
  std::vector<TDxfLine> lines;
  const std::vector<TDxfVertex>& v = polyline.vertices;
  const std::size_t edges = polyline.closed ? v.size() : v.size() - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    const TDxfVertex& to = v[(i + 1) % v.size()];
    if (v[i].bulge == 0) lines.push_back({polyline.layer, v[i].x, v[i].y, to.x, to.y});
  }
  return lines;
}

std::vector<TDxfArc> PolylineArcs(const TDxfPolyline& polyline) {
  constexpr double kDegree = std::numbers::pi / 180;
  std::vector<TDxfArc> arcs;
  const std::vector<TDxfVertex>& v = polyline.vertices;
  const std::size_t edges = polyline.closed ? v.size() : v.size() - 1;
  bool last_was_arc = false;
  for (std::size_t i = 0; i < edges; ++i) {
    const TDxfVertex& from = v[i];
    const TDxfVertex& to = v[(i + 1) % v.size()];
    if (from.bulge == 0) {
      last_was_arc = false;
      continue;
    }
    // The included angle is 4 atan(bulge); the centre lies on the chord's
    // perpendicular through its middle, r cos(angle / 2) from it.
    const double angle = 4 * std::atan(from.bulge);
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    const double radius = chord / (2 * std::sin(std::abs(angle) / 2));
    const double along = radius * std::cos(angle / 2) * (angle > 0 ? 1 : -1);
    const double ux = (to.x - from.x) / chord, uy = (to.y - from.y) / chord;
    const double cx = (from.x + to.x) / 2 - uy * along;
    const double cy = (from.y + to.y) / 2 + ux * along;
    const double a_from = std::atan2(from.y - cy, from.x - cx) / kDegree;
    const double a_to = std::atan2(to.y - cy, to.x - cx) / kDegree;
    TDxfArc arc{polyline.layer, cx, cy, radius, angle > 0 ? a_from : a_to, angle > 0 ? a_to : a_from};
    if (last_was_arc) {
      TDxfArc& previous = arcs.back();
      const double scale = std::max(1.0, radius);
      if (std::abs(previous.radius - radius) < 1e-9 * scale &&
          std::hypot(previous.cx - cx, previous.cy - cy) < 1e-9 * scale) {
        if (angle > 0) {
          previous.angle2 = arc.angle2;
        } else {
          previous.angle1 = arc.angle1;
        }
        continue;
      }
    }
    arcs.push_back(arc);
    last_was_arc = true;
  }
  return arcs;
}

std::vector<const TDxfPolyline*> PolylinesOn(const TDxfContents& dxf, const std::string& layer) {
  std::vector<const TDxfPolyline*> found;
  for (const TDxfPolyline& p : dxf.polylines) {
    if (p.layer == layer) found.push_back(&p);
  }
  return found;
}

}  // namespace zelvanor
