#pragma once

// The flat parts a builder cuts from sheet to make the chamber: each cone and
// each cylinder, or each segment of one that was split to fit the sheet.
// Plain geometry in millimetres, no drawing: the PDF, SVG and DXF writers,
// the cut list and the nesting all work from these.

#include <string>
#include <vector>

#include "parts/geometry_types.h"
#include "parts/section_names.h"

namespace zelvanor {

// One corner of a closed outline and the edge from it to the next corner:
// straight when `bulge` is 0, otherwise an arc whose bulge is tan(θ/4) for
// its included angle θ, positive when the arc turns counter-clockwise (the
// convention of a DXF LWPOLYLINE).
struct TOutlineVertex {
  TPoint at;
  double bulge = 0;
};

// Closed: the last corner's edge runs to the first corner. Counter-clockwise.
using TOutline = std::vector<TOutlineVertex>;

enum class TEtchKind {
  SeamLine,     // where the seam strip is bent or welded; drawn dashed
  MatchMark,    // quarter points of a part's ends, and joints of split segments
  RollingLine,  // straight generators of a cone, where the rolls bear
  CentreMark,   // the middle of each end's arc
};

struct TEtchLine {
  TPoint from;
  TPoint to;
  TEtchKind kind = TEtchKind::MatchMark;
};

enum class TPartShape { Cone, Cylinder };

struct TFlatPart {
  TSection section = TSection::Header;
  int segment = 1;  // 1 .. segments, from the port side
  int segments = 1;
  TPartShape shape = TPartShape::Cylinder;
  // A segment of a bent chamber: an end cut at a bend's plane is a curve in
  // the flat, so the outline is no sector or rectangle.
  bool pie_cut = false;

  // The piece as the chamber has it: inside diameters at its port-side and
  // far ends and its length along the axis, mm; the half-angle in degrees,
  // 0 for a cylinder.
  double inside_from = 0;
  double inside_to = 0;
  double length = 0;
  double half_angle = 0;

  // Its development on the sheet's mid-surface, in the part's own frame
  // (mm, y up). A cone's apex is at the origin, its first straight edge
  // along +x, the sector opening counter-clockwise through `sweep` degrees
  // between the slant radii `inner` and `outer`. A cylinder is the rectangle
  // from the origin, `circumference` along +x and `length` along +y.
  double inner = 0;
  double outer = 0;
  double sweep = 0;
  double circumference = 0;

  TOutline cut;  // one closed outline, the seam strip included
  std::vector<TEtchLine> etch;
  TPoint seam_label;  // on the sheet beside the seam edge, where its name stands
  TPoint label;       // on the sheet, with room around it for the part's labels
};

// "Diffúzor", or "Diffúzor 2/3" for a segment; UTF-8.
std::string PartName(const TFlatPart& part);

// Measures of a closed outline.
double OutlineLength(const TOutline& outline);
double OutlineArea(const TOutline& outline);
TBox OutlineBounds(const TOutline& outline);
// Points along the outline, the corners included, no chord farther than
// `tolerance` mm from its arc.
std::vector<TPoint> OutlinePoints(const TOutline& outline, double tolerance);

}  // namespace zelvanor
