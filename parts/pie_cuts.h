#pragma once

// A chamber bent along a route, built from pie-cut segments: each section
// (a cylinder or a right circular cone) is cut by one plane at every bend
// that falls inside it, and the pieces are turned so that the centreline
// follows the route while neighbouring pieces share their cut edge exactly.
//
// Frames, all right-handed, mm:
// - The chamber's: origin at the centre of the port, z along the header's
//   axis towards the tailpipe, x towards the inside of the first bend when
//   its roll is 0.
// - A segment's section frame: the section as if it were straight, its
//   port-side end circle centred at the origin in the xy plane and its axis
//   along +z. Every segment of a section is a piece of that one surface.
// - A part's rolled frame: the section frame turned about z so that the
//   part's seam lies at azimuth 0 (on +x). The flat pattern rolls up into
//   it (RollUp), and `placement` carries it into the chamber.

#include <optional>
#include <vector>

#include "parts/flat_part.h"
#include "parts/rigid_motion.h"
#include "parts/route.h"

namespace zelvanor {

// One section as developed: mid-surface radii at its port-side and far ends
// and its length along the axis. A cylinder has equal radii.
struct TSectionShape {
  TSection section = TSection::Header;
  double from_radius = 0;
  double to_radius = 0;
  double length = 0;
};

bool IsCylinder(const TSectionShape& shape);
// Degrees; 0 for a cylinder.
double HalfAngle(const TSectionShape& shape);
// Along the axis in the section frame; for a cone only.
double ApexAxial(const TSectionShape& shape);

// A joint's plane in the section frame: it meets the axis at `axial`, and its
// normal leans from the axis by `tilt` (radians) towards the azimuth
// `toward` (radians), the direction the bend turns to.
struct TCutPlane {
  double axial = 0;
  double tilt = 0;
  double toward = 0;
};

struct TPieSegment {
  TSectionShape shape;
  int segment = 1;  // 1 .. segments from the port side
  int segments = 1;
  // The planes of its ends; none for the section's own square ends.
  std::optional<TCutPlane> start;
  std::optional<TCutPlane> end;
  int start_bend = 0;  // the route's bend numbers at its ends, 0 for none
  int end_bend = 0;
  // Along the axis in the section frame, the joint centres at its ends.
  double start_centre = 0;
  double end_centre = 0;
  double seam = 0;         // azimuth of the seam in the section frame, radians
  TRigidMotion placement;  // rolled frame to chamber frame
  // Azimuths in the rolled frame (radians, 0 .. 2 pi, ascending, both ends
  // included) where the flat outline has a corner on each end edge; the
  // chords between them stay within the tolerance the chamber was built
  // with, and a joint's two edges have corners at the same points.
  std::vector<double> start_edge;
  std::vector<double> end_edge;
};

struct TJoint {
  int bend = 0;
  TVec3 centre;  // where the two axes meet, chamber frame
  TVec3 axis_before;
  TVec3 axis_after;
};

struct TPieChamber {
  std::vector<TPieSegment> segments;  // port to tailpipe
  std::vector<TJoint> joints;         // in the route's order
};

// Each segment keeps at least this much sheet along every generator, mm.
inline constexpr double kShortestEdge = 1.0;
// Largest distance between a flat outline's chord and its curve, mm.
inline constexpr double kOutlineTolerance = 0.01;

// The sections in order from the port, each of positive length. Raises
// ERouteError naming the bend when the route cannot be built: a position
// outside the chamber, on a section boundary or out of order, an angle the
// section's cone cannot be cut for, or a cut that leaves its section or
// comes within kShortestEdge of its neighbour.
TPieChamber PieCutChamber(const std::vector<TSectionShape>& sections, const TRoute& route, TSeamSide seam_side,
                          double tolerance = kOutlineTolerance);

// Along the axis in the section frame, where an end of the segment meets the
// generator at `azimuth` in its rolled frame.
double StartAxial(const TPieSegment& segment, double azimuth);
double EndAxial(const TPieSegment& segment, double azimuth);

// The development: a point of the rolled frame at `azimuth` and `axial`
// lies at this point of the flat pattern, in the flat part frame of
// drawing/flat_part.h (a cone's apex at the origin, its seam edges at the
// angles 0 and sweep; a cylinder's seam edges at x = 0 and x = circumference).
// The sheet's upper face is the outside of the part.
TPoint FlatPoint(const TSectionShape& shape, double azimuth, double axial);
// Rolls a point of the flat pattern back up into the rolled frame.
TVec3 RollUp(const TSectionShape& shape, TPoint flat);

// Where the point of `before`'s end edge at `azimuth` (its rolled frame)
// lies around `after`, the segment across the joint.
double CarriedAzimuth(const TPieSegment& before, const TPieSegment& after, double azimuth);
// The azimuth in the rolled frame towards which the segment's end bend
// turns: the inside of the bend, one end of its cut's long axis.
double EndBendAzimuth(const TPieSegment& segment);

// The closed flat outline: the start edge by ascending azimuth, then the end
// edge by descending azimuth, counter-clockwise.
std::vector<TPoint> FlatOutline(const TPieSegment& segment);
std::vector<TPoint> StartEdgePoints(const TPieSegment& segment);
std::vector<TPoint> EndEdgePoints(const TPieSegment& segment);

}  // namespace zelvanor
