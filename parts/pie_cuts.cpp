#include "parts/pie_cuts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/number_text.h"
#include "parts/section_names.h"

namespace zelvanor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kDegree = kPi / 180;
// Closer than this to a section boundary is on it, mm: half the tenth the
// lengths are shown to, so that a bend given at a boundary's shown position
// is taken as on it.
constexpr double kOnBoundary = 0.05;

double Slope(const TSectionShape& shape) { return (shape.to_radius - shape.from_radius) / shape.length; }
double RadiusAt(const TSectionShape& shape, double axial) { return shape.from_radius + Slope(shape) * axial; }
// sin of the half-angle, from the slope k = tan of it.
double SinHalfAngle(const TSectionShape& shape) {
  const double k = std::fabs(Slope(shape));
  return k / std::sqrt(1 + k * k);
}

TVec3 Direction(double azimuth) { return {std::cos(azimuth), std::sin(azimuth), 0}; }

// The surface of a section is r(z) = r0 + k z about the z axis. A plane
// through (0, 0, z_p) whose normal n = cos h z + sin h d leans by h towards
// the direction d meets the generator at the angle delta from d where
// (z - z_p) + tan h r(z) cos delta = 0, so
//   z(delta) = (z_p - t r0 cos delta) / (1 + t k cos delta),  t = tan h;
// it falls steadily from delta = pi to delta = 0 (the inside of the bend).
// The denominator must stay positive: t |k| < 1, the plane must cross every
// generator of a cone going the same way.
double CutAxialInSection(const TSectionShape& shape, const TCutPlane& plane, double azimuth) {
  const double t = std::tan(plane.tilt);
  const double c = std::cos(azimuth - plane.toward);
  return (plane.axial - t * shape.from_radius * c) / (1 + t * Slope(shape) * c);
}

// How the joint is found. The plane P cuts the section in an ellipse whose
// major axis lies in the bend's plane, between the points at delta = 0 and
// pi; let C be its centre and m its major axis's direction. The plane Q
// through C square to m is a mirror of that ellipse and of P, so the mirror
// image of this section in Q is a surface of the same cone that holds the
// same ellipse: the next segment's. Mirroring in the bend's plane as well
// (which holds this section's axis, so maps it onto itself) makes the two
// mirrors one proper motion: the half turn about the line through C along
// P's normal n. It carries this segment's section frame to the next one's,
// keeps P and the ellipse, and turns the axis u to u' with u.u' = cos 2h:
// the bend is 2h. The two axes meet where the half turn's line crosses
// the axis, at X; X is as far from either apex, so measured along the axes
// through X each segment keeps its place on the cone and the section's
// centreline length is its straight length. X is the joint centre the
// route's positions measure to. This holds on the surface the sections
// describe, the sheet's mid-surface; a cone's inside and outside faces,
// offset from it, cut ellipses whose centres lie a little off Q.
//
// In the bend's plane the ellipse's ends lie on the generators +r and -r:
//   z1 = (z_p - t r0) / (1 + t k),  z2 = (z_p + t r0) / (1 - t k),
// C = ((r(z1) - r(z2)) / 2 along d, (z1 + z2) / 2 along z), and X, where
// the line C + s n meets the axis, works out to
//   z_X = ((1 + k^2) z_p + r0 k (1 + t^2)) / (1 - k^2 t^2),
// a scaling about the apex for a cone and z_X = z_p for a cylinder, where
// P is the classic mitre through X bisecting the bend.
double JointCentreAxial(const TSectionShape& shape, double plane_axial, double tilt) {
  const double k = Slope(shape);
  const double t = std::tan(tilt);
  return ((1 + k * k) * plane_axial + shape.from_radius * k * (1 + t * t)) / (1 - k * k * t * t);
}

double PlaneAxialFor(const TSectionShape& shape, double centre_axial, double tilt) {
  const double k = Slope(shape);
  const double t = std::tan(tilt);
  return (centre_axial * (1 - k * k * t * t) - shape.from_radius * k * (1 + t * t)) / (1 + k * k);
}

TVec3 EllipseCentre(const TSectionShape& shape, const TCutPlane& plane) {
  const double k = Slope(shape);
  const double t = std::tan(plane.tilt);
  const double r0 = shape.from_radius;
  const double z1 = (plane.axial - t * r0) / (1 + t * k);
  const double z2 = (plane.axial + t * r0) / (1 - t * k);
  const double across = (RadiusAt(shape, z1) - RadiusAt(shape, z2)) / 2;
  return across * Direction(plane.toward) + TVec3{0, 0, (z1 + z2) / 2};
}

TVec3 PlaneNormal(const TCutPlane& plane) {
  return std::sin(plane.tilt) * Direction(plane.toward) + TVec3{0, 0, std::cos(plane.tilt)};
}

TRigidMotion JointHalfTurn(const TSectionShape& shape, const TCutPlane& plane) {
  return HalfTurnAbout(EllipseCentre(shape, plane), PlaneNormal(plane));
}

// The lowest and highest points of a cut along the axis, at the inside and
// outside of the bend (z falls steadily towards the inside while the plane
// meets the axis where the section has a positive radius).
double LowestAxial(const TSectionShape& shape, const TCutPlane& plane) {
  return CutAxialInSection(shape, plane, plane.toward);
}
double HighestAxial(const TSectionShape& shape, const TCutPlane& plane) {
  return CutAxialInSection(shape, plane, plane.toward + kPi);
}

// The least length of sheet between two cuts of one segment along its
// generators.
double LeastGap(const TSectionShape& shape, const TCutPlane& before, const TCutPlane& after) {
  const auto gap = [&](double azimuth) {
    return CutAxialInSection(shape, after, azimuth) - CutAxialInSection(shape, before, azimuth);
  };
  constexpr int kSteps = 720;
  int best = 0;
  double least = gap(0);
  for (int i = 1; i < kSteps; ++i) {
    if (const double g = gap(kTurn * i / kSteps); g < least) {
      least = g;
      best = i;
    }
  }
  // The gap is smooth: a golden-section search in the steps around the
  // least sample finds its minimum.
  double a = kTurn * (best - 1) / kSteps;
  double b = kTurn * (best + 1) / kSteps;
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 60; ++i) {
    const double c = b - ratio * (b - a);
    const double d = a + ratio * (b - a);
    if (gap(c) < gap(d)) {
      b = d;
    } else {
      a = c;
    }
  }
  return std::min(least, gap((a + b) / 2));
}

struct TPlacedSection {
  TSectionShape shape;
  double start = 0;  // along the centreline from the port, mm
  double End() const { return start + shape.length; }
};

// Chamber positions between which a bend of `tilt` fits in the section
// alone, its cut kShortestEdge inside both ends; none when it fits nowhere.
struct TFit {
  double from = 0;
  double to = 0;
};

bool CanBeCut(const TSectionShape& shape, double tilt) { return std::tan(tilt) * std::fabs(Slope(shape)) < 1 - 1e-9; }

std::optional<TFit> FitIn(const TPlacedSection& placed, double tilt) {
  const TSectionShape& shape = placed.shape;
  if (!CanBeCut(shape, tilt)) return std::nullopt;
  const double k = Slope(shape);
  const double t = std::tan(tilt);
  const double r0 = shape.from_radius;
  const double lowest_plane = kShortestEdge * (1 + t * k) + t * r0;
  const double highest_plane = (shape.length - kShortestEdge) * (1 - t * k) - t * r0;
  const TFit fit{placed.start + JointCentreAxial(shape, lowest_plane, tilt),
                 placed.start + JointCentreAxial(shape, highest_plane, tilt)};
  if (fit.from > fit.to) return std::nullopt;
  return fit;
}

std::string FitText(const TPlacedSection& placed, double tilt) {
  const std::optional<TFit> fit = FitIn(placed, tilt);
  if (!fit) return "the " + SectionText(placed.shape.section) + " has no room for it";
  return "it fits in the " + SectionText(placed.shape.section) + " from " + MessageNumber(fit->from, 1) + " to " +
         MessageNumber(fit->to, 1) + " mm";
}

[[noreturn]] void Refuse(int number, const TBend& bend, const std::string& why) {
  throw ERouteError(BendName(number, bend) + ": " + why, number, why);
}

// The section a bend falls in, after the checks that need no geometry.
std::size_t SectionOf(const std::vector<TPlacedSection>& placed, int number, const TBend& bend, double tilt) {
  const double length = placed.back().End();
  if (!(bend.position > 0 && bend.position < length)) {
    Refuse(number, bend, "lies outside the chamber, which runs from 0 to " + MessageNumber(length, 1) + " mm");
  }
  for (std::size_t s = 0; s + 1 < placed.size(); ++s) {
    if (std::fabs(bend.position - placed[s].End()) <= kOnBoundary) {
      Refuse(number, bend,
             "lies on the boundary of the " + SectionText(placed[s].shape.section) + " and the " +
                 SectionText(placed[s + 1].shape.section) + ": move it a few mm into one of them (" +
                 FitText(placed[s], tilt) + "; " + FitText(placed[s + 1], tilt) + ")");
    }
  }
  std::size_t s = 0;
  while (bend.position > placed[s].End()) ++s;
  return s;
}

// The cut of a bend inside its section, checked against the section's ends
// and against the cut before it in the same section.
TCutPlane CheckedCut(const TPlacedSection& placed, const std::optional<TCutPlane>& before, int number,
                     const TBend& bend, double toward) {
  const TSectionShape& shape = placed.shape;
  const double tilt = bend.angle * kDegree / 2;
  if (!CanBeCut(shape, tilt)) {
    Refuse(number, bend,
           "the " + SectionText(shape.section) + "'s cone (half-angle " + MessageNumber(HalfAngle(shape), 1) +
               "\u00b0) cannot be cut for it: a bend there must be less than " +
               MessageNumber(180 - 2 * HalfAngle(shape), 1) + "\u00b0");
  }
  const double centre = bend.position - placed.start;
  const TCutPlane plane{PlaneAxialFor(shape, centre, tilt), tilt, toward};
  const bool fits = RadiusAt(shape, plane.axial) > 0 && LowestAxial(shape, plane) >= kShortestEdge &&
                    HighestAxial(shape, plane) <= shape.length - kShortestEdge;
  if (!fits) Refuse(number, bend, "its cut leaves the " + SectionText(shape.section) + ": " + FitText(placed, tilt));
  if (before && LeastGap(shape, *before, plane) < kShortestEdge) {
    // The gap grows as the later cut moves on, so the first place it may
    // take is found by halving.
    const std::optional<TFit> fit = FitIn(placed, tilt);
    const auto plane_at = [&](double c) { return TCutPlane{PlaneAxialFor(shape, c, tilt), tilt, toward}; };
    std::string where = "the " + SectionText(shape.section) + " has no room for it after the bend before";
    if (fit && LeastGap(shape, *before, plane_at(fit->to - placed.start)) >= kShortestEdge) {
      double near = centre;
      double far = fit->to - placed.start;
      for (int i = 0; i < 60; ++i) {
        const double middle = (near + far) / 2;
        (LeastGap(shape, *before, plane_at(middle)) >= kShortestEdge ? far : near) = middle;
      }
      where = "it may follow it from " + MessageNumber(placed.start + far, 1) + " mm";
    }
    Refuse(number, bend, "comes too close to bend " + std::to_string(number - 1) + ": their cuts meet; " + where);
  }
  return plane;
}

double Wrapped(double azimuth) {
  const double a = std::fmod(azimuth, kTurn);
  return a < 0 ? a + kTurn : a;
}

double SeamOffset(TSeamSide side) {
  switch (side) {
    case TSeamSide::Inside:
      return 0;
    case TSeamSide::Outside:
      return kPi;
    case TSeamSide::Top:
      return kPi / 2;
  }
  return 0;
}

// Azimuths from 0 to 2 pi where the chords of every one of the flat curves
// (each a function of the azimuth) stay within the tolerance: halved until
// the quarter points lie within half of it.
std::vector<double> SampledAzimuths(const std::vector<std::function<TPoint(double)>>& curves, double tolerance) {
  std::vector<double> azimuths{0};
  const auto off_chord = [&](const std::function<TPoint(double)>& flat, double a, double b) {
    const TPoint p = flat(a);
    const TPoint q = flat(b);
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double chord = std::hypot(dx, dy);
    double worst = 0;
    for (const double f : {0.25, 0.5, 0.75}) {
      const TPoint m = flat(a + f * (b - a));
      const double off =
          chord > 0 ? std::fabs((m.x - p.x) * dy - (m.y - p.y) * dx) / chord : std::hypot(m.x - p.x, m.y - p.y);
      worst = std::max(worst, off);
    }
    return worst;
  };
  const auto loose = [&](double a, double b) {
    return std::any_of(curves.begin(), curves.end(), [&](const auto& flat) { return off_chord(flat, a, b) > tolerance / 2; });
  };
  const auto split = [&](const auto& self, double a, double b, int depth) -> void {
    if (depth < 24 && loose(a, b)) {
      self(self, a, (a + b) / 2, depth + 1);
      self(self, (a + b) / 2, b, depth + 1);
      return;
    }
    azimuths.push_back(b);
  };
  constexpr int kStart = 16;
  for (int i = 0; i < kStart; ++i) split(split, kTurn * i / kStart, kTurn * (i + 1) / kStart, 0);
  azimuths.back() = kTurn;
  return azimuths;
}

// A joint's start edge has its corners where the end edge before it has
// them, found in this segment's rolled frame.
std::vector<double> CarriedAzimuths(const TPieSegment& before, const TPieSegment& after) {
  std::vector<double> azimuths;
  for (const double a : before.end_edge) {
    double carried = CarriedAzimuth(before, after, a);
    if (carried < 1e-9 || carried > kTurn - 1e-9) carried = 0;  // the seam, met by both seams
    azimuths.push_back(carried);
  }
  std::sort(azimuths.begin(), azimuths.end());
  azimuths.erase(std::unique(azimuths.begin(), azimuths.end()), azimuths.end());
  azimuths.push_back(kTurn);
  return azimuths;
}

// A joint's corners are shared, so they are chosen for both flats at once:
// the end edge's curve and, seen through the joint, the start edge's of the
// segment after it, each a curve of this segment's azimuth.
void SampleEdges(std::vector<TPieSegment>& segments, double tolerance) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    TPieSegment& segment = segments[i];
    if (segment.start) {
      segment.start_edge = CarriedAzimuths(segments[i - 1], segment);
    } else {
      segment.start_edge =
          SampledAzimuths({[&](double a) { return FlatPoint(segment.shape, a, StartAxial(segment, a)); }}, tolerance);
    }
    std::vector<std::function<TPoint(double)>> curves{
        [&](double a) { return FlatPoint(segment.shape, a, EndAxial(segment, a)); }};
    if (segment.end && i + 1 < segments.size()) {
      const TPieSegment& after = segments[i + 1];
      curves.push_back([&](double a) {
        // The seam meets the seam: the ends of this edge are the ends of the next.
        const double there = a == 0 ? 0 : a == kTurn ? kTurn : CarriedAzimuth(segment, after, a);
        return FlatPoint(after.shape, there, StartAxial(after, there));
      });
    }
    segment.end_edge = SampledAzimuths(curves, tolerance);
  }
}

}  // namespace

bool IsCylinder(const TSectionShape& shape) { return shape.from_radius == shape.to_radius; }

double HalfAngle(const TSectionShape& shape) { return std::atan(std::fabs(Slope(shape))) / kDegree; }

double ApexAxial(const TSectionShape& shape) { return -shape.from_radius / Slope(shape); }

TPieChamber PieCutChamber(const std::vector<TSectionShape>& sections, const TRoute& route, TSeamSide seam_side,
                          double tolerance) {
  std::vector<TPlacedSection> placed;
  double start = 0;
  for (const TSectionShape& shape : sections) {
    placed.push_back({shape, start});
    start += shape.length;
  }
  if (placed.empty()) throw ERouteError("the chamber has no section to bend");

  std::vector<std::size_t> section_of;
  for (std::size_t j = 0; j < route.size(); ++j) {
    const int number = static_cast<int>(j) + 1;
    if (j > 0 && !(route[j].position > route[j - 1].position)) {
      Refuse(number, route[j],
             "comes before bend " + std::to_string(number - 1) + ": give the bends in order from the port");
    }
    section_of.push_back(SectionOf(placed, number, route[j], route[j].angle * kDegree / 2));
  }

  TPieChamber chamber;
  // The section frame of the segment being built, the direction the next
  // bend is rolled from and the seam's azimuth, all carried along.
  TRigidMotion frame;
  double reference = 0;
  double seam = (route.empty() ? 0 : route[0].roll * kDegree) + SeamOffset(seam_side);
  std::size_t next = 0;
  for (std::size_t s = 0; s < placed.size(); ++s) {
    const TSectionShape& shape = placed[s].shape;
    std::optional<TCutPlane> before;
    int before_bend = 0;
    double before_centre = 0;
    const std::size_t first = chamber.segments.size();
    const auto add = [&](const std::optional<TCutPlane>& end, int end_bend, double end_centre) {
      TPieSegment segment;
      segment.shape = shape;
      segment.start = before;
      segment.end = end;
      segment.start_bend = before_bend;
      segment.end_bend = end_bend;
      segment.start_centre = before_centre;
      segment.end_centre = end_centre;
      segment.seam = Wrapped(seam);
      segment.placement = Compose(frame, TurnAboutZ(segment.seam));
      chamber.segments.push_back(segment);
    };
    for (; next < route.size() && section_of[next] == s; ++next) {
      const TBend& bend = route[next];
      const int number = static_cast<int>(next) + 1;
      const double toward = reference + bend.roll * kDegree;
      const TCutPlane plane = CheckedCut(placed[s], before, number, bend, toward);
      const double centre = bend.position - placed[s].start;
      add(plane, number, centre);

      const TRigidMotion turn = JointHalfTurn(shape, plane);
      const TRigidMotion after = Compose(frame, turn);
      chamber.joints.push_back({number, Apply(frame, {0, 0, centre}), frame.z_axis, after.z_axis});
      // The seam's end on this cut, seen from the next segment.
      const double z = CutAxialInSection(shape, plane, seam);
      const double r = RadiusAt(shape, z);
      const TVec3 seam_end = Apply(turn, {r * std::cos(seam), r * std::sin(seam), z});
      seam = std::atan2(seam_end.y, seam_end.x);
      // The half turn reverses the bend's direction in the next segment's
      // section frame: carried through the bend it points the other way.
      reference = toward + kPi;
      frame = after;
      before = plane;
      before_bend = number;
      before_centre = centre;
    }
    add(std::nullopt, 0, shape.length);
    const int count = static_cast<int>(chamber.segments.size() - first);
    for (int i = 0; i < count; ++i) {
      chamber.segments[first + i].segment = i + 1;
      chamber.segments[first + i].segments = count;
    }
    frame = Compose(frame, ShiftAlongZ(shape.length));
  }
  SampleEdges(chamber.segments, tolerance);
  return chamber;
}

double CarriedAzimuth(const TPieSegment& before, const TPieSegment& after, double azimuth) {
  const TRigidMotion into_after = Compose(Inverse(after.placement), before.placement);
  const double z = EndAxial(before, azimuth);
  const double r = RadiusAt(before.shape, z);
  const TVec3 p = Apply(into_after, {r * std::cos(azimuth), r * std::sin(azimuth), z});
  return Wrapped(std::atan2(p.y, p.x));
}

double EndBendAzimuth(const TPieSegment& segment) {
  return segment.end ? Wrapped(segment.end->toward - segment.seam) : 0;
}

double StartAxial(const TPieSegment& segment, double azimuth) {
  return segment.start ? CutAxialInSection(segment.shape, *segment.start, azimuth + segment.seam) : 0;
}

double EndAxial(const TPieSegment& segment, double azimuth) {
  return segment.end ? CutAxialInSection(segment.shape, *segment.end, azimuth + segment.seam) : segment.shape.length;
}

// A cone's point at slant distance rho from the apex lies in the flat at
// the polar point (rho, psi sin alpha). A widening cone's azimuth runs
// clockwise in the flat and a narrowing one's counter-clockwise, so that the
// sheet's upper face comes outside either way; a cylinder's is (r psi, z).
TPoint FlatPoint(const TSectionShape& shape, double azimuth, double axial) {
  if (IsCylinder(shape)) return {shape.from_radius * azimuth, axial};
  const double s = SinHalfAngle(shape);
  const double rho = RadiusAt(shape, axial) / s;
  const double angle = (Slope(shape) > 0 ? kTurn - azimuth : azimuth) * s;
  return {rho * std::cos(angle), rho * std::sin(angle)};
}

TVec3 RollUp(const TSectionShape& shape, TPoint flat) {
  if (IsCylinder(shape)) {
    const double azimuth = flat.x / shape.from_radius;
    return {shape.from_radius * std::cos(azimuth), shape.from_radius * std::sin(azimuth), flat.y};
  }
  const double s = SinHalfAngle(shape);
  double angle = std::atan2(flat.y, flat.x);
  // The sector spans 0 .. 2 pi s; a corner on its first edge may come out
  // a hair below 0.
  if (angle < 0) angle += kTurn;
  if (angle > kPi * (1 + s)) angle -= kTurn;
  const double azimuth = Slope(shape) > 0 ? kTurn - angle / s : angle / s;
  const double r = std::hypot(flat.x, flat.y) * s;
  return {r * std::cos(azimuth), r * std::sin(azimuth), (r - shape.from_radius) / Slope(shape)};
}

std::vector<TPoint> StartEdgePoints(const TPieSegment& segment) {
  std::vector<TPoint> points;
  for (const double a : segment.start_edge) points.push_back(FlatPoint(segment.shape, a, StartAxial(segment, a)));
  return points;
}

std::vector<TPoint> EndEdgePoints(const TPieSegment& segment) {
  std::vector<TPoint> points;
  for (const double a : segment.end_edge) points.push_back(FlatPoint(segment.shape, a, EndAxial(segment, a)));
  return points;
}

std::vector<TPoint> FlatOutline(const TPieSegment& segment) {
  std::vector<TPoint> outline = StartEdgePoints(segment);
  const std::vector<TPoint> end = EndEdgePoints(segment);
  outline.insert(outline.end(), end.rbegin(), end.rend());
  double twice_area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const TPoint& p = outline[i];
    const TPoint& q = outline[(i + 1) % outline.size()];
    twice_area += p.x * q.y - q.x * p.y;
  }
  if (twice_area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

}  // namespace zelvanor
