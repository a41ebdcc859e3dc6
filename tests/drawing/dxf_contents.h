#pragma once

// A DXF file's lines and arcs as dxflib reads them back.

#include <string>
#include <vector>

struct TDxfArc {
  std::string layer;
  double cx = 0, cy = 0, radius = 0, angle1 = 0, angle2 = 0;
};

struct TDxfLine {
  std::string layer;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TDxfContents {
  bool read = false;
  int insunits = -1;
  std::vector<TDxfArc> arcs;
  std::vector<TDxfLine> lines;
  std::vector<std::string> texts;
};

TDxfContents ReadDxf(const std::string& path);
