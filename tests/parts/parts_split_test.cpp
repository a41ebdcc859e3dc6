// A part too big for the sheet is split into the fewest segments of equal
// axial length that fit it in some turn; the segments' ends meet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "parts/chamber_parts.h"
#include "parts/drawing_error.h"
#include "tests/parts/parts_designs.h"

using namespace zelvanor;

namespace {

// One section's development, worked out here from the exact design.
struct TSectionDevelopment {
  std::string name;
  bool cone = false;
  double port_radius = 0;  // mid-surface slant radius at the port end
  double far_radius = 0;
  double sweep = 0;  // degrees
  double circumference = 0;
  double length = 0;
};

TSectionDevelopment Development(const TExactSection& s, double thickness, double sweep) {
  TSectionDevelopment d{s.name, s.half_angle > 0};
  d.length = s.length;
  if (d.cone) {
    const double narrow = MidSurfaceRadius(s.narrow, s.half_angle, thickness);
    const double wide = MidSurfaceRadius(s.wide, s.half_angle, thickness);
    d.port_radius = s.from < s.to ? narrow : wide;
    d.far_radius = s.from < s.to ? wide : narrow;
    d.sweep = sweep;
  } else {
    d.circumference = kPi * (s.from + thickness);
  }
  return d;
}

// Points of segment k of n (1-based) with its seam strip, along its arcs
// every twentieth of a degree of the sector.
std::vector<TPoint> SegmentPoints(const TSectionDevelopment& d, int k, int n, double seam) {
  std::vector<TPoint> points;
  if (!d.cone) {
    const double width = d.circumference + seam;
    const double length = d.length / n;
    return {{0, 0}, {width, 0}, {width, length}, {0, length}};
  }
  const double r0 = d.port_radius + (d.far_radius - d.port_radius) * (k - 1) / n;
  const double r1 = d.port_radius + (d.far_radius - d.port_radius) * k / n;
  const int steps = std::max(2, static_cast<int>(d.sweep * 20));
  for (const double r : {r0, r1}) {
    for (int i = 0; i <= steps; ++i) {
      const double a = d.sweep * kDeg * i / steps;
      points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const double a = d.sweep * kDeg;
    points.push_back({r * std::cos(a) - seam * std::sin(a), r * std::sin(a) + seam * std::cos(a)});
  }
  return points;
}

// True when some turn, tried every twentieth of a degree, puts the points in
// a box no larger than `size` and `slack` more each way.
bool FitsSomeTurn(const std::vector<TPoint>& points, TFlatSize size, double slack) {
  for (int step = 0; step < 180 * 20; ++step) {
    const double a = step / 20.0 * kDeg;
    const double c = std::cos(a);
    const double s = std::sin(a);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const TPoint& p : points) {
      const double x = c * p.x - s * p.y;
      const double y = s * p.x + c * p.y;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
    if (x1 - x0 <= size.width + slack && y1 - y0 <= size.height + slack) return true;
  }
  return false;
}

// The sampled turns find a box within this of the best one.
constexpr double kTurnSlack = 0.5;

struct TSplitCase {
  const char* name;
  TTexts design;
  double thickness;
  double seam;
  TFlatSize max_part;
  std::map<std::string, int> segments;  // expected counts, where they matter
};

void PrintTo(const TSplitCase& c, std::ostream* os) { *os << c.name; }

class PartsSplit : public testing::TestWithParam<TSplitCase> {};

TEST_P(PartsSplit, FewestEqualSegmentsThatFitAndMeetEndToEnd) {
  const TSplitCase& c = GetParam();
  const TDesignState state = DesignFor(c.design);
  TWorkshopOptions options;
  options.thickness = c.thickness;
  options.seam = c.seam;
  options.max_part = c.max_part;
  const std::vector<TFlatPart> parts = ChamberParts(state, options);
  const std::vector<TFlatPart> whole = ChamberParts(state, {});
  const std::vector<TExactSection> exact = ExactSections(state);
  ASSERT_EQ(whole.size(), exact.size());

  std::size_t next = 0;
  for (std::size_t section = 0; section < exact.size(); ++section) {
    const TSectionDevelopment d = Development(exact[section], c.thickness, whole[section].sweep);
    SCOPED_TRACE(d.name);
    ASSERT_LT(next, parts.size());
    const int n = parts[next].segments;
    if (const auto expected = c.segments.find(d.name); expected != c.segments.end()) {
      EXPECT_EQ(n, expected->second);
    }
    ASSERT_LE(next + static_cast<std::size_t>(n), parts.size());
    double length = 0;
    for (int k = 1; k <= n; ++k) {
      const TFlatPart& part = parts[next + static_cast<std::size_t>(k) - 1];
      EXPECT_EQ(part.section, whole[section].section);
      EXPECT_EQ(part.segment, k);
      EXPECT_EQ(part.segments, n);
      EXPECT_EQ(PartName(part), n == 1 ? d.name : d.name + " " + std::to_string(k) + "/" + std::to_string(n));
      EXPECT_TRUE(FitsSomeTurn(SegmentPoints(d, k, n, c.seam), c.max_part, kTurnSlack)) << "segment " << k;
      length += part.length;
      if (d.cone) {
        const double r0 = d.port_radius + (d.far_radius - d.port_radius) * (k - 1) / n;
        const double r1 = d.port_radius + (d.far_radius - d.port_radius) * k / n;
        EXPECT_NEAR(part.inner, std::min(r0, r1), 1e-9 * d.port_radius);
        EXPECT_NEAR(part.outer, std::max(r0, r1), 1e-9 * d.port_radius);
        EXPECT_EQ(part.sweep, d.sweep);
      } else {
        EXPECT_NEAR(part.circumference, d.circumference, 1e-9 * d.circumference);
      }
      if (k > 1) {
        // The joint: one inside diameter, and one mid-surface circumference.
        const TFlatPart& before = parts[next + static_cast<std::size_t>(k) - 2];
        EXPECT_EQ(before.inside_to, part.inside_from);
        if (d.cone) {
          const bool narrow_port = part.inside_from < part.inside_to;
          EXPECT_EQ(narrow_port ? before.outer : before.inner, narrow_port ? part.inner : part.outer);
        }
      }
    }
    EXPECT_NEAR(length, d.length, 1e-9 * d.length);
    EXPECT_EQ(parts[next].inside_from, whole[section].inside_from);
    EXPECT_EQ(parts[next + static_cast<std::size_t>(n) - 1].inside_to, whole[section].inside_to);
    // One segment fewer would not do: some segment fits in no turn.
    if (n > 1) {
      bool one_does_not_fit = false;
      for (int k = 1; k < n; ++k) {
        if (!FitsSomeTurn(SegmentPoints(d, k, n - 1, c.seam), c.max_part, kTurnSlack)) one_does_not_fit = true;
      }
      EXPECT_TRUE(one_does_not_fit) << n - 1 << " segments would fit";
    }
    next += static_cast<std::size_t>(n);
  }
  EXPECT_EQ(next, parts.size());
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PartsSplit,
    testing::Values(
        TSplitCase{"LargeSheetSplitsNothing",
                   {},
                   1.5,
                   5,
                   {1250, 2500},
                   {{"Header", 1}, {"Diff\u00FAzor", 1}, {"Belly", 1}, {"Konf\u00FAzor", 1}, {"Tailpipe", 1}}},
        TSplitCase{"DiffuserInTwo", {}, 1.5, 5, {300, 300}, {{"Diff\u00FAzor", 2}, {"Belly", 1}}},
        TSplitCase{"SmallSquare", {}, 0, 0, {200, 200}, {}}, TSplitCase{"NarrowStrip", {}, 1.5, 5, {250, 120}, {}},
        TSplitCase{"SteepKonfuzor", {{"ksz", "30"}}, 1, 5, {200, 300}, {}},
        TSplitCase{"WideBelly", {{"d3", "3,5"}, {"dsz", "8"}}, 1.5, 0, {400, 600}, {}},
        TSplitCase{"NegativeBelly", {{"ford", "12000"}}, 1.5, 5, {150, 400}, {}}),
    [](const testing::TestParamInfo<TSplitCase>& info) { return std::string(info.param.name); });

struct TUnsplittable {
  const char* name;
  TFlatSize max_part;
  std::string message;
};

class PartsSplitRefusal : public testing::TestWithParam<TUnsplittable> {};

TEST_P(PartsSplitRefusal, NamesThePartThatNoSegmentsFit) {
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.max_part = GetParam().max_part;
  try {
    ChamberParts(state, options);
    FAIL() << "no error";
  } catch (const EDrawingError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PartsSplitRefusal,
    testing::Values(
        // The header's 94.2 mm circumference is longer than the sheet's diagonal.
        TUnsplittable{"CylinderRoundTooLong",
                      {60, 60},
                      "Header does not fit the largest part of 60.0 x 60.0 mm in any turn, even in 100 segments of "
                      "equal length; its flat pattern is 94.2 x 300.0 mm, and a cylinder is split along its length "
                      "only, not round its 94.2 mm circumference"},
        // The diffuser's outer arc spans a chord of some 234 mm.
        TUnsplittable{"ConeArcTooLong", {100, 100}, "Diff\u00FAzor does not fit the largest part of 100.0 x 100.0 mm"},
        TUnsplittable{"NoSheet", {0, 100}, "the largest part must have a width and a height above 0 mm"}),
    [](const testing::TestParamInfo<TUnsplittable>& info) { return std::string(info.param.name); });

}  // namespace
