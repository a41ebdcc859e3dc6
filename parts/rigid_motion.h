#pragma once

// Points and rigid motions of space, in millimetres, for the bent chamber's
// parts. Plain double: a chamber is at most a few metres long, where double
// keeps far better than a micrometre, and the flat parts that come from
// these are double too.

#include <cmath>

namespace zelvanor {

struct TVec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline TVec3 operator+(TVec3 a, TVec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline TVec3 operator-(TVec3 a, TVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TVec3 operator*(double s, TVec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(TVec3 a, TVec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline TVec3 Cross(TVec3 a, TVec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Norm(TVec3 a) { return std::sqrt(Dot(a, a)); }

// p -> x_axis p.x + y_axis p.y + z_axis p.z + origin: the columns are where
// the moved frame's axes point, orthonormal and right-handed.
struct TRigidMotion {
  TVec3 x_axis{1, 0, 0};
  TVec3 y_axis{0, 1, 0};
  TVec3 z_axis{0, 0, 1};
  TVec3 origin;
};

inline TVec3 Turn(const TRigidMotion& m, TVec3 v) { return v.x * m.x_axis + v.y * m.y_axis + v.z * m.z_axis; }
inline TVec3 Apply(const TRigidMotion& m, TVec3 p) { return Turn(m, p) + m.origin; }

// First b, then a.
inline TRigidMotion Compose(const TRigidMotion& a, const TRigidMotion& b) {
  return {Turn(a, b.x_axis), Turn(a, b.y_axis), Turn(a, b.z_axis), Apply(a, b.origin)};
}

inline TRigidMotion Inverse(const TRigidMotion& m) {
  const TRigidMotion turned_back{{m.x_axis.x, m.y_axis.x, m.z_axis.x},
                                 {m.x_axis.y, m.y_axis.y, m.z_axis.y},
                                 {m.x_axis.z, m.y_axis.z, m.z_axis.z},
                                 {}};
  return {turned_back.x_axis, turned_back.y_axis, turned_back.z_axis, -1.0 * Turn(turned_back, m.origin)};
}

inline TRigidMotion TurnAboutZ(double radians) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}};
}

inline TRigidMotion ShiftAlongZ(double distance) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, distance}}; }

// The half turn about the line through `point` along the unit `direction`:
// v -> 2 (v.d) d - v about that line.
inline TRigidMotion HalfTurnAbout(TVec3 point, TVec3 direction) {
  const auto turned = [&](TVec3 v) { return 2 * Dot(v, direction) * direction - v; };
  const TRigidMotion turn{turned({1, 0, 0}), turned({0, 1, 0}), turned({0, 0, 1}), {}};
  return {turn.x_axis, turn.y_axis, turn.z_axis, point - Turn(turn, point)};
}

}  // namespace zelvanor
