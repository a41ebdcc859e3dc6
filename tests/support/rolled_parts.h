#pragma once

// The flat parts of a bent chamber rolled up again by this test's own
// reading of the development (a cone's point at (rho, theta) in the flat
// lies at slant distance rho from the apex, at the azimuth theta / sin
// alpha from the seam, clockwise for a widening cone; a cylinder's (x, y) at
// the azimuth x / r and the height y), placed by the parts' rigid
// transforms, and the checks the chamber must pass.

#include <array>
#include <string>
#include <vector>

namespace zelvanor::test {

struct TSpace {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct TFlat {
  double x = 0;
  double y = 0;
};

struct TRolledPart {
  std::string name;
  int section = 0;  // 0 header .. 4 tailpipe
  bool cone = false;
  double radius = 0;      // a cylinder's
  double half_angle = 0;  // a cone's, degrees
  double apex = 0;        // a cone's apex along its axis in its rolled frame
  bool widening = false;  // the cone widens towards the tailpipe
  // Columns of the rotation and the shift: rolled frame to chamber.
  std::array<TSpace, 4> placement{};
  std::vector<TFlat> start_edge;  // by ascending azimuth from the seam
  std::vector<TFlat> end_edge;
  int start_bend = 0;
  int end_bend = 0;
};

struct TRouteBend {
  double position = 0;
  double angle = 0;
  double roll = 0;
};

// In the part's rolled frame, and in the chamber's.
TSpace Rolled(const TRolledPart& part, TFlat flat);
TSpace Placed(const TRolledPart& part, TSpace rolled);
std::vector<TSpace> PlacedEdge(const TRolledPart& part, const std::vector<TFlat>& edge);

double Distance(TSpace a, TSpace b);
// The largest distance of the points from the plane that fits them best.
double OffPlane(const std::vector<TSpace>& points);
// The largest distance from a point of `a` to the polyline `b`, closed.
double FarthestFrom(const std::vector<TSpace>& a, const std::vector<TSpace>& b);
// The centre of the circle through the points (three far apart of them).
TSpace CircleCentre(const std::vector<TSpace>& points);
double AngleDegrees(TSpace a, TSpace b);

// How far the polyline `edge` of the part's flat pattern strays from the
// true curve it stands for: the plane of normal `rolled_normal` (in the
// rolled frame, unit) through its corners cut with the part's cone or
// cylinder, developed here. The plane's offset is the corners' mean; the
// result is the largest distance, in the flat, of the true curve between
// two neighbouring corners from their chord (mm).
double LargestChordError(const TRolledPart& part, const std::vector<TFlat>& edge, TSpace rolled_normal);
// The normal of a bend's cut in the chamber frame: it bisects the axes
// before and after the bend.
TSpace CutNormal(TSpace axis_before, TSpace axis_after);
// A chamber-frame direction in the part's rolled frame.
TSpace RolledDirection(const TRolledPart& part, TSpace chamber_direction);

// Where the route puts each joint centre and the axis after each bend, by
// carrying the axis and the bend direction along: the axis turns by the
// angle towards the direction, the direction turns with it, and the next
// bend's direction is that one turned by its roll about the new axis.
struct TExpectedRoute {
  std::vector<TSpace> centres;
  std::vector<TSpace> axes;  // axes[0] before the first bend, axes[j] after bend j
};
TExpectedRoute ExpectedRoute(const std::vector<TRouteBend>& route);

// The point of the expected centreline at `position` mm from the port.
TSpace CentrelinePoint(const std::vector<TRouteBend>& route, const TExpectedRoute& expected, double position);

// Every check the parts must pass, each as a message for what failed;
// empty when all pass. `section_lengths` are the straight lengths, mm.
std::vector<std::string> ChamberProblems(const std::vector<TRolledPart>& parts, const std::vector<TRouteBend>& route,
                                         const std::vector<double>& section_lengths);

}  // namespace zelvanor::test
