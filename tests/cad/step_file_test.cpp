// zelvanor-cli --step read back with Open CASCADE's reader: one named solid
// per part, each of the volume the closed forms give the metal, on the
// surfaces and in the places the route puts them, each touching its
// neighbours along their joint faces; and the runs it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>

#include "tests/cad/read_step.h"
#include "tests/support/cli_process.h"
#include "tests/support/closed_form_design.h"
#include "tests/support/design_for.h"
#include "tests/support/rolled_parts.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

using namespace zelvanor;
using namespace zelvanor::test;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// One section of the default design as the closed forms give it: inside
// radii at its port-side and far ends, where it starts along the centreline.
struct TSectionForm {
  const char* name;
  double from_radius = 0;
  double to_radius = 0;
  double start = 0;
  double length = 0;
  double half_angle = 0;  // degrees; 0 for a cylinder
};

std::vector<TSectionForm> DefaultSections() {
  const TClosedFormDesign d = ClosedFormDesign(DesignFor({}).inputs);
  const auto value = [](long double v) { return static_cast<double>(v); };
  std::vector<TSectionForm> sections = {
      {"Header", value(d.D1 / 2), value(d.D1 / 2), 0, value(d.L1), 0},
      {"Diff\u00FAzor", value(d.D1 / 2), value(d.D3 / 2), 0, value(d.diffuzor.length), value(d.diffuzor.half_angle)},
      {"Belly", value(d.D3 / 2), value(d.D3 / 2), 0, value(d.L3), 0},
      {"Konf\u00FAzor", value(d.D3 / 2), value(d.D5 / 2), 0, value(d.konfuzor.length), value(d.konfuzor.half_angle)},
      {"Tailpipe", value(d.D5 / 2), value(d.D5 / 2), 0, value(d.L5), 0},
  };
  double start = 0;
  for (TSectionForm& s : sections) {
    s.start = start;
    start += s.length;
  }
  return sections;
}

// A part as the route cuts its section: between two centreline positions,
// after the bend `bend_before` (-1 for none) and before `bend_after`.
struct TExpectedPart {
  std::string name;
  std::size_t section = 0;
  double from = 0;
  double to = 0;
  int bend_before = -1;
  int bend_after = -1;
};

std::vector<TExpectedPart> ExpectedParts(const std::vector<TSectionForm>& sections,
                                         const std::vector<TRouteBend>& route) {
  std::vector<TExpectedPart> parts;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const double end = sections[s].start + sections[s].length;
    std::vector<int> inside;
    for (std::size_t b = 0; b < route.size(); ++b) {
      if (route[b].position > sections[s].start && route[b].position < end) inside.push_back(static_cast<int>(b));
    }
    const int count = static_cast<int>(inside.size()) + 1;
    for (int i = 0; i < count; ++i) {
      TExpectedPart part;
      part.name = sections[s].name;
      if (count > 1) part.name += " " + std::to_string(i + 1) + "/" + std::to_string(count);
      part.section = s;
      part.bend_before = i > 0 ? inside[i - 1] : -1;
      part.bend_after = i + 1 < count ? inside[i] : -1;
      part.from = i > 0 ? route[inside[i - 1]].position : sections[s].start;
      part.to = i + 1 < count ? route[inside[i]].position : end;
      parts.push_back(part);
    }
  }
  return parts;
}

gp_Pnt At(TSpace p) { return {p.x, p.y, p.z}; }
gp_Dir Along(TSpace d) { return {d.x, d.y, d.z}; }

// The part's straight axis, through its centreline at `from`.
struct TPartAxis {
  gp_Pnt from;
  gp_Dir direction;
};

TPartAxis AxisOf(const TExpectedPart& part, const std::vector<TRouteBend>& route, const TExpectedRoute& expected) {
  std::size_t before = 0;
  while (before < route.size() && route[before].position <= part.from) ++before;
  return {At(CentrelinePoint(route, expected, part.from)), Along(expected.axes[before])};
}

// A solid cone from its apex along `opening`, cut by a plane that crosses
// every generator: the volume on the apex's side is a third of the
// ellipse's area times the apex's distance from the plane. In the plane of
// the axis and the plane's normal the ellipse's major axis joins the two
// generators' crossings; its half minor axis is the cone's half width
// across that plane at the major axis' middle.
double ApexSideVolume(const gp_Pnt& apex, const gp_Dir& opening, double half_angle, const gp_Pln& plane) {
  const gp_Dir n = plane.Axis().Direction();
  const double d = std::fabs(gp_Vec(apex, plane.Location()).Dot(gp_Vec(n)));
  const double cos_b = std::fabs(n.Dot(opening));
  const double sin_b = std::sqrt(std::max(0.0, 1 - cos_b * cos_b));
  const double k = std::tan(half_angle * kDegree);
  const double z1 = d / (cos_b + k * sin_b);
  const double z2 = d / (cos_b - k * sin_b);
  const double x1 = k * z1;
  const double x2 = -k * z2;
  const double a = std::hypot(x1 - x2, z1 - z2) / 2;
  const double xm = (x1 + x2) / 2;
  const double zm = (z1 + z2) / 2;
  const double b = std::sqrt(k * k * zm * zm - xm * xm);
  return kPi * a * b * d / 3;
}

struct TTestCone {
  gp_Pnt apex;
  gp_Dir opening;
  double half_angle = 0;
};

// The inside cone is the design's; the outside one lies the thickness
// further out square to the sheet, which moves its apex t / sin α along the
// axis away from the sheet.
std::array<TTestCone, 2> PartCones(const TSectionForm& section, const TExpectedPart& part, const TPartAxis& axis,
                                   double thickness) {
  const double k = std::tan(section.half_angle * kDegree);
  const bool widening = section.to_radius > section.from_radius;
  const double apex_position =
      widening ? section.start - section.from_radius / k : section.start + section.from_radius / k;
  const gp_Pnt inside = axis.from.Translated((apex_position - part.from) * gp_Vec(axis.direction));
  const gp_Dir opening = widening ? axis.direction : axis.direction.Reversed();
  const double shift = thickness / std::sin(section.half_angle * kDegree);
  const gp_Pnt outside = inside.Translated(-shift * gp_Vec(opening));
  return {TTestCone{inside, opening, section.half_angle}, TTestCone{outside, opening, section.half_angle}};
}

// Where the cone's generators meet the plane, at `count` azimuths around.
std::vector<gp_Pnt> CutPoints(const TTestCone& cone, const gp_Pln& plane, int count) {
  const gp_Ax2 frame(cone.apex, cone.opening);
  const gp_Vec n(plane.Axis().Direction());
  std::vector<gp_Pnt> points;
  for (int i = 0; i < count; ++i) {
    const double azimuth = 2 * kPi * i / count;
    const gp_Vec across = std::cos(azimuth) * gp_Vec(frame.XDirection()) + std::sin(azimuth) * gp_Vec(frame.YDirection());
    const gp_Vec generator = std::cos(cone.half_angle * kDegree) * gp_Vec(cone.opening) +
                             std::sin(cone.half_angle * kDegree) * across;
    const double s = gp_Vec(cone.apex, plane.Location()).Dot(n) / generator.Dot(n);
    points.push_back(cone.apex.Translated(s * generator));
  }
  return points;
}

double DistanceToLine(const gp_Pnt& p, const gp_Ax1& line) {
  return gp_Vec(line.Location(), p).Crossed(gp_Vec(line.Direction())).Magnitude();
}

bool SamePlane(const gp_Pln& a, const gp_Pln& b) {
  return a.Axis().Direction().IsParallel(b.Axis().Direction(), 1e-9) && a.Distance(b.Location()) < 1e-6;
}

struct TStepCase {
  const char* name;
  double thickness;
  std::vector<TRouteBend> route;
  // The least share of the smaller face a cone's two faces at a bend have
  // in common: their inside and outside ellipses lie a little apart, only
  // the mid-surface's are one (parts/pie_cuts.cpp).
  double cone_joint_overlap;
};

void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.name; }

// The five bends of a moped's chamber through its frame, three in the
// header and three in the diffuser, one of them rolled.
const std::vector<TRouteBend> kFiveBends{{100, 30, 0}, {200, 30, 0}, {400, 13.33, 90}, {500, 13.33, 0},
                                         {600, 13.34, 0}};

class StepFile : public testing::TestWithParam<TStepCase> {
 protected:
  void SetUp() override {
    const TStepCase& c = GetParam();
    std::vector<std::string> arguments = {"--sheet", std::to_string(c.thickness), "--step", dir_.File("c.step")};
    if (!c.route.empty()) {
      std::string lines;
      for (const TRouteBend& b : c.route) {
        lines += std::to_string(b.position) + ":" + std::to_string(b.angle) + ":" + std::to_string(b.roll) + "\n";
      }
      WriteWholeFile(dir_.File("route.txt"), lines);
      arguments.insert(arguments.end(), {"--route", dir_.File("route.txt")});
    }
    const TProcessResult run = Cli(arguments);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_EQ(run.err, "");
    parts_ = ReadStepParts(dir_.File("c.step"));
    sections_ = DefaultSections();
    expected_ = ExpectedParts(sections_, c.route);
    route_ = ExpectedRoute(c.route);
    ASSERT_EQ(parts_.size(), expected_.size());
  }

  TPartAxis Axis(std::size_t i) const { return AxisOf(expected_[i], GetParam().route, route_); }

  // The plane of the part's end at the bend or section end between it and
  // the next part.
  gp_Pln ExpectedSquareEnd(std::size_t i) const {
    const TPartAxis axis = Axis(i);
    return {axis.from.Translated((expected_[i].to - expected_[i].from) * gp_Vec(axis.direction)), axis.direction};
  }

  TTemporaryDirectory dir_;
  std::vector<TReadPart> parts_;
  std::vector<TSectionForm> sections_;
  std::vector<TExpectedPart> expected_;
  TExpectedRoute route_;
};

TEST_P(StepFile, HoldsOneSolidPerPartInOrderByItsName) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    EXPECT_EQ(parts_[i].name, expected_[i].name);
    EXPECT_EQ(SolidCount(parts_[i].shape), 1) << expected_[i].name;
  }
}

TEST_P(StepFile, EachPartLiesOnTheDesignsSurfacesWhereTheRoutePutsIt) {
  const double t = GetParam().thickness;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const TSectionForm& section = sections_[expected_[i].section];
    const TPartAxis axis = Axis(i);
    const std::vector<gp_Cylinder> cylinders = Cylinders(parts_[i].shape);
    const std::vector<gp_Cone> cones = Cones(parts_[i].shape);
    if (section.half_angle == 0) {
      ASSERT_EQ(cones.size(), 0u) << expected_[i].name;
      ASSERT_GE(cylinders.size(), 2u) << expected_[i].name;
      std::vector<double> radii;
      for (const gp_Cylinder& c : cylinders) {
        EXPECT_LT(DistanceToLine(axis.from, c.Axis()), 1e-6) << expected_[i].name;
        EXPECT_TRUE(c.Axis().Direction().IsParallel(axis.direction, 1e-9)) << expected_[i].name;
        radii.push_back(c.Radius());
      }
      EXPECT_NEAR(*std::min_element(radii.begin(), radii.end()), section.from_radius, 1e-9) << expected_[i].name;
      EXPECT_NEAR(*std::max_element(radii.begin(), radii.end()), section.from_radius + t, 1e-9) << expected_[i].name;
    } else {
      ASSERT_EQ(cylinders.size(), 0u) << expected_[i].name;
      ASSERT_GE(cones.size(), 2u) << expected_[i].name;
      const std::array<TTestCone, 2> wanted = PartCones(section, expected_[i], axis, t);
      for (const gp_Cone& c : cones) {
        EXPECT_NEAR(std::fabs(c.SemiAngle()) / kDegree, section.half_angle, 1e-9) << expected_[i].name;
        EXPECT_TRUE(c.Axis().Direction().IsParallel(axis.direction, 1e-9)) << expected_[i].name;
        const double off = std::min(c.Apex().Distance(wanted[0].apex), c.Apex().Distance(wanted[1].apex));
        EXPECT_LT(off, 1e-6) << expected_[i].name;
      }
    }
  }
}

TEST_P(StepFile, EachSolidHoldsTheMetalBetweenItsEndPlanes) {
  const double t = GetParam().thickness;
  std::vector<double> section_volume(sections_.size(), 0.0);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const TExpectedPart& part = expected_[i];
    const TSectionForm& section = sections_[part.section];
    const double volume = Volume(parts_[i].shape);
    section_volume[part.section] += volume;
    if (section.half_angle == 0) {
      // A cylinder cut by planes through its axis' points: the annulus times
      // the length between them, whatever their tilt.
      const double r = section.from_radius;
      const double expected = kPi * ((r + t) * (r + t) - r * r) * (part.to - part.from);
      EXPECT_NEAR(volume, expected, 1e-7 * expected) << part.name;
      continue;
    }
    // A cone's ends: its square ends where the route has none, else the
    // joint's plane as the file holds it, the one nearest the bend.
    const TPartAxis axis = Axis(i);
    const std::vector<TPlanarFace> faces = PlanarFaces(parts_[i].shape);
    ASSERT_EQ(faces.size(), 2u) << part.name;
    const auto end_plane = [&](int bend, double position) {
      if (bend < 0) return gp_Pln(axis.from.Translated((position - part.from) * gp_Vec(axis.direction)), axis.direction);
      const gp_Pnt centre = At(route_.centres[static_cast<std::size_t>(bend)]);
      return faces[0].plane.Distance(centre) < faces[1].plane.Distance(centre) ? faces[0].plane : faces[1].plane;
    };
    const gp_Pln start = end_plane(part.bend_before, part.from);
    const gp_Pln end = end_plane(part.bend_after, part.to);
    const std::array<TTestCone, 2> cones = PartCones(section, part, axis, t);
    const auto between = [&](const TTestCone& c) {
      return std::fabs(ApexSideVolume(c.apex, c.opening, c.half_angle, end) -
                       ApexSideVolume(c.apex, c.opening, c.half_angle, start));
    };
    const double expected = between(cones[1]) - between(cones[0]);
    EXPECT_NEAR(volume, expected, 1e-7 * expected) << part.name;
  }
  // However the bends cut it, each section's parts hold its whole shell:
  // the frustum between the outside and the inside cone.
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const TSectionForm& f = sections_[s];
    const double grow = t / std::cos(f.half_angle * kDegree);
    const auto frustum = [&](double r1, double r2) { return kPi * f.length / 3 * (r1 * r1 + r1 * r2 + r2 * r2); };
    const double expected = frustum(f.from_radius + grow, f.to_radius + grow) - frustum(f.from_radius, f.to_radius);
    EXPECT_NEAR(section_volume[s], expected, 1e-7 * expected) << f.name;
  }
}

TEST_P(StepFile, NeighboursTouchAlongTheirJointFaces) {
  for (std::size_t i = 0; i + 1 < parts_.size(); ++i) {
    const TExpectedPart& part = expected_[i];
    const std::string joint = part.name + " | " + expected_[i + 1].name;
    EXPECT_LT(Gap(parts_[i].shape, parts_[i + 1].shape), 1e-6) << joint;
    // A joint's faces lie in one plane: the bend's, whose normal bisects
    // the axes and which passes through the joint centre on a cylinder, or
    // the square end between two sections.
    const std::vector<TPlanarFace> these = PlanarFaces(parts_[i].shape);
    const std::vector<TPlanarFace> next = PlanarFaces(parts_[i + 1].shape);
    const TPlanarFace* a = nullptr;
    const TPlanarFace* b = nullptr;
    for (const TPlanarFace& x : these) {
      for (const TPlanarFace& y : next) {
        if (SamePlane(x.plane, y.plane)) a = &x, b = &y;
      }
    }
    ASSERT_TRUE(a && b) << joint << ": no face in one plane with the next part's";
    const bool bend = part.bend_after >= 0;
    const bool cone = sections_[part.section].half_angle != 0;
    if (bend) {
      const std::size_t j = static_cast<std::size_t>(part.bend_after);
      const TSpace normal = CutNormal(route_.axes[j], route_.axes[j + 1]);
      EXPECT_TRUE(a->plane.Axis().Direction().IsParallel(Along(normal), 1e-9)) << joint;
      if (!cone) {
        EXPECT_LT(a->plane.Distance(At(route_.centres[j])), 1e-6) << joint;
      }
    } else {
      EXPECT_TRUE(SamePlane(a->plane, ExpectedSquareEnd(i))) << joint;
    }
    // Where a cylinder meets a cone the insides agree and the outsides
    // differ by the cone's slope; the smaller face lies wholly on the other.
    const double smaller = std::min(Area(a->face), Area(b->face));
    const double overlap = CommonArea(a->face, b->face) / smaller;
    EXPECT_GT(overlap, bend && cone ? GetParam().cone_joint_overlap : 1 - 1e-7) << joint;
    EXPECT_LT(overlap, 1 + 1e-7) << joint;
    if (bend && cone) {
      // The mid-surface, which both patterns are developed on, meets the
      // plane in one ellipse, which lies on both faces.
      const std::array<TTestCone, 2> sheet = PartCones(sections_[part.section], part, Axis(i), GetParam().thickness);
      const TTestCone mid{sheet[0].apex.Translated(0.5 * gp_Vec(sheet[0].apex, sheet[1].apex)), sheet[0].opening,
                          sheet[0].half_angle};
      int off = 0;
      for (const gp_Pnt& p : CutPoints(mid, a->plane, 72)) off += !OnFace(a->face, p) || !OnFace(b->face, p);
      EXPECT_EQ(off, 0) << joint << ": points of the mid-surface's ellipse off a joint face";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chambers, StepFile,
                         testing::Values(TStepCase{"straight", 1.5, {}, 1}, TStepCase{"straight_thick", 4, {}, 1},
                                         TStepCase{"five_bends", 1.5, kFiveBends, 0.99}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
