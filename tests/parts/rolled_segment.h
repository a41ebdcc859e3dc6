#pragma once

// A segment of the bent chamber as the rolled-part checks take it: its cone
// from its section's shape and its placement, nothing of its flat outline.

#include <cmath>
#include <numbers>

#include "parts/pie_cuts.h"
#include "tests/support/rolled_parts.h"

namespace zelvanor::test {

inline TSpace SpaceOf(TVec3 v) { return {v.x, v.y, v.z}; }

inline TRolledPart RolledCone(const TPieSegment& segment) {
  constexpr double kDegree = std::numbers::pi / 180;
  TRolledPart part;
  const TSectionShape& shape = segment.shape;
  part.cone = shape.from_radius != shape.to_radius;
  part.radius = shape.from_radius;
  const double slope = (shape.to_radius - shape.from_radius) / shape.length;
  part.half_angle = std::atan(std::fabs(slope)) / kDegree;
  part.apex = part.cone ? -shape.from_radius / slope : 0;
  part.widening = slope > 0;
  const TRigidMotion& m = segment.placement;
  part.placement = {SpaceOf(m.x_axis), SpaceOf(m.y_axis), SpaceOf(m.z_axis), SpaceOf(m.origin)};
  return part;
}

}  // namespace zelvanor::test
