#include "tests/support/rolled_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace zelvanor::test {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

TSpace Add(TSpace a, TSpace b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TSpace Sub(TSpace a, TSpace b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TSpace Scale(double s, TSpace a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(TSpace a, TSpace b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
TSpace Cross(TSpace a, TSpace b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(TSpace a) { return std::sqrt(Dot(a, a)); }
TSpace Unit(TSpace a) { return Scale(1 / Length(a), a); }

// Rodrigues: v turned by `degrees` about the unit `axis`.
TSpace TurnedAbout(TSpace v, TSpace axis, double degrees) {
  const double c = std::cos(degrees * kDegree);
  const double s = std::sin(degrees * kDegree);
  return Add(Add(Scale(c, v), Scale(s, Cross(axis, v))), Scale((1 - c) * Dot(axis, v), axis));
}

double PointToSegment(TSpace p, TSpace a, TSpace b) {
  const TSpace ab = Sub(b, a);
  const double along = Dot(ab, ab) > 0 ? std::clamp(Dot(Sub(p, a), ab) / Dot(ab, ab), 0.0, 1.0) : 0;
  return Distance(p, Add(a, Scale(along, ab)));
}

// The smallest eigenvalue's eigenvector of a symmetric 3 x 3 matrix, by
// Jacobi rotations.
TSpace LeastDirection(std::array<std::array<double, 3>, 3> m) {
  std::array<std::array<double, 3>, 3> v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int sweep = 0; sweep < 50; ++sweep) {
    for (int p = 0; p < 3; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (std::fabs(m[p][q]) < 1e-300) continue;
        const double theta = (m[q][q] - m[p][p]) / (2 * m[p][q]);
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1);
        const double s = t * c;
        for (int k = 0; k < 3; ++k) {
          const double mkp = m[k][p];
          const double mkq = m[k][q];
          m[k][p] = c * mkp - s * mkq;
          m[k][q] = s * mkp + c * mkq;
        }
        for (int k = 0; k < 3; ++k) {
          const double mpk = m[p][k];
          const double mqk = m[q][k];
          m[p][k] = c * mpk - s * mqk;
          m[q][k] = s * mpk + c * mqk;
        }
        for (int k = 0; k < 3; ++k) {
          const double vkp = v[k][p];
          const double vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
    }
  }
  int least = 0;
  for (int i = 1; i < 3; ++i) {
    if (m[i][i] < m[least][least]) least = i;
  }
  return {v[0][least], v[1][least], v[2][least]};
}

// The point midway between the closest points of two lines, and their gap.
struct TMeeting {
  TSpace point;
  double gap = 0;
};

TMeeting LinesMeet(TSpace p, TSpace a, TSpace q, TSpace b) {
  const TSpace w = Sub(p, q);
  const double aa = Dot(a, a), ab = Dot(a, b), bb = Dot(b, b), aw = Dot(a, w), bw = Dot(b, w);
  const double d = aa * bb - ab * ab;
  const double s = (ab * bw - bb * aw) / d;
  const double t = (aa * bw - ab * aw) / d;
  const TSpace on_a = Add(p, Scale(s, a));
  const TSpace on_b = Add(q, Scale(t, b));
  return {Scale(0.5, Add(on_a, on_b)), Distance(on_a, on_b)};
}

std::string Text(double value) {
  std::ostringstream out;
  out.precision(6);
  out << value;
  return out.str();
}

}  // namespace

TSpace Rolled(const TRolledPart& part, TFlat flat) {
  if (!part.cone) {
    const double azimuth = flat.x / part.radius;
    return {part.radius * std::cos(azimuth), part.radius * std::sin(azimuth), flat.y};
  }
  const double s = std::sin(part.half_angle * kDegree);
  const double c = std::cos(part.half_angle * kDegree);
  const double rho = std::hypot(flat.x, flat.y);
  double theta = std::atan2(flat.y, flat.x);
  if (theta < -1e-9) theta += 2 * kPi;
  const double azimuth = part.widening ? 2 * kPi - theta / s : theta / s;
  const double z = part.widening ? part.apex + rho * c : part.apex - rho * c;
  return {rho * s * std::cos(azimuth), rho * s * std::sin(azimuth), z};
}

namespace {

// The true cut at `azimuth` (rolled frame), developed: the generator there
// meets the plane n . p = offset.
TFlat TrueCutPoint(const TRolledPart& part, TSpace n, double offset, double azimuth) {
  if (!part.cone) {
    const double x = part.radius * std::cos(azimuth);
    const double y = part.radius * std::sin(azimuth);
    return {part.radius * azimuth, (offset - n.x * x - n.y * y) / n.z};
  }
  const double s = std::sin(part.half_angle * kDegree);
  const double c = std::cos(part.half_angle * kDegree);
  const TSpace apex{0, 0, part.apex};
  const TSpace along{s * std::cos(azimuth), s * std::sin(azimuth), part.widening ? c : -c};
  const double rho = (offset - Dot(n, apex)) / Dot(n, along);
  const double theta = (part.widening ? 2 * kPi - azimuth : azimuth) * s;
  return {rho * std::cos(theta), rho * std::sin(theta)};
}

double FlatToSegment(TFlat p, TFlat a, TFlat b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  const double u = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - u * dx, p.y - a.y - u * dy);
}

}  // namespace

double LargestChordError(const TRolledPart& part, const std::vector<TFlat>& edge, TSpace n) {
  if (edge.size() < 2) return INFINITY;
  double offset = 0;
  std::vector<double> azimuths;
  for (const TFlat& flat : edge) {
    const TSpace p = Rolled(part, flat);
    offset += Dot(n, p) / static_cast<double>(edge.size());
    double a = std::atan2(p.y, p.x);
    if (a < 0) a += 2 * kPi;
    if (azimuths.empty() && a > 2 * kPi - 1e-6) a = 0;
    while (!azimuths.empty() && a < azimuths.back() - 1e-9) a += 2 * kPi;
    azimuths.push_back(a);
  }
  double worst = 0;
  constexpr int kSamples = 32;
  for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
    for (int k = 0; k <= kSamples; ++k) {
      const double a = azimuths[i] + (azimuths[i + 1] - azimuths[i]) * k / kSamples;
      worst = std::max(worst, FlatToSegment(TrueCutPoint(part, n, offset, a), edge[i], edge[i + 1]));
    }
  }
  return worst;
}

TSpace CutNormal(TSpace axis_before, TSpace axis_after) { return Unit(Add(axis_before, axis_after)); }

TSpace RolledDirection(const TRolledPart& part, TSpace d) {
  const auto& m = part.placement;
  return {Dot(d, m[0]), Dot(d, m[1]), Dot(d, m[2])};
}

TSpace Placed(const TRolledPart& part, TSpace rolled) {
  const auto& m = part.placement;
  return Add(Add(Add(Scale(rolled.x, m[0]), Scale(rolled.y, m[1])), Scale(rolled.z, m[2])), m[3]);
}

std::vector<TSpace> PlacedEdge(const TRolledPart& part, const std::vector<TFlat>& edge) {
  std::vector<TSpace> points;
  for (const TFlat& flat : edge) points.push_back(Placed(part, Rolled(part, flat)));
  return points;
}

double Distance(TSpace a, TSpace b) { return Length(Sub(a, b)); }

double OffPlane(const std::vector<TSpace>& points) {
  TSpace mean;
  for (const TSpace& p : points) mean = Add(mean, p);
  mean = Scale(1.0 / static_cast<double>(points.size()), mean);
  std::array<std::array<double, 3>, 3> spread{};
  for (const TSpace& p : points) {
    const TSpace d = Sub(p, mean);
    const double c[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) spread[i][j] += c[i] * c[j];
    }
  }
  const TSpace normal = LeastDirection(spread);
  double worst = 0;
  for (const TSpace& p : points) worst = std::max(worst, std::fabs(Dot(Sub(p, mean), normal)));
  return worst;
}

double FarthestFrom(const std::vector<TSpace>& a, const std::vector<TSpace>& b) {
  double worst = 0;
  for (const TSpace& p : a) {
    double nearest = INFINITY;
    for (std::size_t i = 0; i < b.size(); ++i) {
      nearest = std::min(nearest, PointToSegment(p, b[i], b[(i + 1) % b.size()]));
    }
    worst = std::max(worst, nearest);
  }
  return worst;
}

TSpace CircleCentre(const std::vector<TSpace>& points) {
  const std::size_t n = points.size();
  const TSpace a = points[0];
  const TSpace b = points[n / 3];
  const TSpace c = points[2 * n / 3];
  const TSpace ab = Sub(b, a);
  const TSpace ac = Sub(c, a);
  const TSpace normal = Cross(ab, ac);
  const TSpace to_centre = Scale(1 / (2 * Dot(normal, normal)),
                                 Add(Scale(Dot(ac, ac), Cross(normal, ab)), Scale(Dot(ab, ab), Cross(ac, normal))));
  return Add(a, to_centre);
}

double AngleDegrees(TSpace a, TSpace b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) / kDegree; }

TExpectedRoute ExpectedRoute(const std::vector<TRouteBend>& route) {
  TExpectedRoute expected;
  TSpace axis{0, 0, 1};
  TSpace reference{1, 0, 0};
  TSpace at{0, 0, 0};
  double position = 0;
  expected.axes.push_back(axis);
  for (const TRouteBend& bend : route) {
    at = Add(at, Scale(bend.position - position, axis));
    position = bend.position;
    expected.centres.push_back(at);
    const TSpace toward = TurnedAbout(reference, axis, bend.roll);
    const double c = std::cos(bend.angle * kDegree);
    const double s = std::sin(bend.angle * kDegree);
    const TSpace next_axis = Add(Scale(c, axis), Scale(s, toward));
    reference = Sub(Scale(c, toward), Scale(s, axis));
    axis = Unit(next_axis);
    expected.axes.push_back(axis);
  }
  return expected;
}

TSpace CentrelinePoint(const std::vector<TRouteBend>& route, const TExpectedRoute& expected, double position) {
  std::size_t j = 0;
  while (j < route.size() && route[j].position <= position) ++j;
  const TSpace from = j == 0 ? TSpace{} : expected.centres[j - 1];
  const double from_position = j == 0 ? 0 : route[j - 1].position;
  return Add(from, Scale(position - from_position, expected.axes[j]));
}

std::vector<std::string> ChamberProblems(const std::vector<TRolledPart>& parts, const std::vector<TRouteBend>& route,
                                         const std::vector<double>& section_lengths) {
  std::vector<std::string> problems;
  const auto fail = [&](const std::string& text) { problems.push_back(text); };
  const TExpectedRoute expected = ExpectedRoute(route);
  std::vector<double> section_start(section_lengths.size() + 1, 0);
  for (std::size_t s = 0; s < section_lengths.size(); ++s) section_start[s + 1] = section_start[s] + section_lengths[s];

  // The measured centreline of the section being walked.
  TSpace walked_from;
  double walked = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const TRolledPart& part = parts[i];
    const std::vector<TSpace> start = PlacedEdge(part, part.start_edge);
    const std::vector<TSpace> end = PlacedEdge(part, part.end_edge);
    const double section_from = section_start[part.section];
    const double section_to = section_from + section_lengths[part.section];
    // Two pieces of one section with no bend between them meet at a cut
    // square to their common axis.
    const bool square_start = part.start_bend == 0 && i > 0 && parts[i - 1].section == part.section;
    const bool square_end = part.end_bend == 0 && i + 1 < parts.size() && parts[i + 1].section == part.section;
    if (part.start_bend == 0 && !square_start) {
      const TSpace centre = CircleCentre(start);
      const TSpace want = CentrelinePoint(route, expected, section_from);
      if (Distance(centre, want) > 0.05)
        fail(part.name + ": its port-side end is centred " + Text(Distance(centre, want)) + " mm off the route");
      walked_from = centre;
      walked = 0;
    }
    for (const auto* edge : {&start, &end}) {
      if (OffPlane(*edge) > 0.01) fail(part.name + ": an end edge is " + Text(OffPlane(*edge)) + " mm off its plane");
    }
    if (square_end) {
      const TRolledPart& next = parts[i + 1];
      const std::vector<TSpace> next_start = PlacedEdge(next, next.start_edge);
      const double apart = std::max(FarthestFrom(end, next_start), FarthestFrom(next_start, end));
      if (apart > 0.02) fail(part.name + ": its square cut is " + Text(apart) + " mm from " + next.name + "'s");
      if (AngleDegrees(part.placement[2], next.placement[2]) > 0.01)
        fail(part.name + ": its axis turns at its square cut to " + next.name);
      for (const auto& [piece, edge] : {std::pair{&part, &part.end_edge}, std::pair{&next, &next.start_edge}}) {
        double low = INFINITY;
        double high = -INFINITY;
        for (const TFlat& p : *edge) {
          low = std::min(low, Rolled(*piece, p).z);
          high = std::max(high, Rolled(*piece, p).z);
        }
        if ((high - low) / 2 > 0.01)
          fail(piece->name + ": a square cut is " + Text((high - low) / 2) + " mm off square to its axis");
      }
      const TSpace centre = CircleCentre(end);
      walked += Distance(walked_from, centre);
      walked_from = centre;
      continue;
    }
    if (part.end_bend == 0) {
      const TSpace centre = CircleCentre(end);
      const TSpace want = CentrelinePoint(route, expected, section_to);
      if (Distance(centre, want) > 0.05)
        fail(part.name + ": its far end is centred " + Text(Distance(centre, want)) + " mm off the route");
      walked += Distance(walked_from, centre);
      if (std::fabs(walked - section_lengths[part.section]) > 0.1) {
        fail(part.name + ": the section's centreline is " + Text(walked) + " mm long, not " +
             Text(section_lengths[part.section]));
      }
      continue;
    }
    if (i + 1 >= parts.size() || parts[i + 1].start_bend != part.end_bend) {
      fail(part.name + ": no part follows its joint");
      continue;
    }
    const TRolledPart& next = parts[i + 1];
    const int j = part.end_bend;
    const std::vector<TSpace> next_start = PlacedEdge(next, next.start_edge);
    const double apart = std::max(FarthestFrom(end, next_start), FarthestFrom(next_start, end));
    if (apart > 0.02) fail(part.name + ": its joint edge is " + Text(apart) + " mm from " + next.name + "'s");
    const TSpace axis = part.placement[2];
    const TSpace next_axis = next.placement[2];
    const double angle = AngleDegrees(axis, next_axis);
    if (std::fabs(angle - route[j - 1].angle) > 0.01)
      fail(part.name + ": the axes meet at " + Text(angle) + " degrees at bend " + std::to_string(j));
    if (AngleDegrees(next_axis, expected.axes[j]) > 0.01)
      fail(next.name + ": its axis is " + Text(AngleDegrees(next_axis, expected.axes[j])) + " degrees off the route's");
    const TMeeting meeting = LinesMeet(part.placement[3], axis, next.placement[3], next_axis);
    if (meeting.gap > 0.01)
      fail(part.name + ": the axes pass " + Text(meeting.gap) + " mm apart at bend " + std::to_string(j));
    if (Distance(meeting.point, expected.centres[j - 1]) > 0.05) {
      fail(part.name + ": the axes meet " + Text(Distance(meeting.point, expected.centres[j - 1])) +
           " mm from the joint centre of bend " + std::to_string(j));
    }
    walked += Distance(walked_from, meeting.point);
    walked_from = meeting.point;
  }
  return problems;
}

}  // namespace zelvanor::test
