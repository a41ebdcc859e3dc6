#pragma once

// A DXF file's lines, arcs, polylines, points and texts as dxflib reads them
// back.

#include <string>
#include <vector>

namespace zelvanor {

struct TDxfArc {
  std::string layer;
  double cx = 0, cy = 0, radius = 0, angle1 = 0, angle2 = 0;
};

struct TDxfLine {
  std::string layer;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TDxfPoint {
  std::string layer;
  double x = 0, y = 0;
};

struct TDxfLabel {
  std::string layer;
  std::string text;
  double x = 0, y = 0;  // insertion point
  double height = 0;
  double x_scale = 0;
  double angle = 0;
  int h_justification = 0, v_justification = 0;
};

struct TDxfVertex {
  double x = 0, y = 0, bulge = 0;
};

struct TDxfPolyline {
  std::string layer;
  bool closed = false;
  std::vector<TDxfVertex> vertices;
};

struct TDxfContents {
  bool read = false;
  int insunits = -1;
  std::vector<TDxfArc> arcs;
  std::vector<TDxfLine> lines;
  std::vector<TDxfPoint> points;
  std::vector<TDxfLabel> texts;
  std::vector<TDxfPolyline> polylines;
};

TDxfContents ReadDxf(const std::string& path);

// A polyline's edges: its straight ones as lines, its arcs as arcs
// counter-clockwise from angle1 to angle2 (degrees), neighbouring pieces of
// one circle joined into one arc.
std::vector<TDxfLine> PolylineLines(const TDxfPolyline& polyline);
std::vector<TDxfArc> PolylineArcs(const TDxfPolyline& polyline);

// The polylines on a layer, in file order.
std::vector<const TDxfPolyline*> PolylinesOn(const TDxfContents& dxf, const std::string& layer);

}  // namespace zelvanor
