// A bent chamber's first page read back with poppler: its plan and
// elevation at the stated scale, measured in pixels against the route's
// own geometry worked out here from the section lengths and diameters, and
// the joints' numbers and bends' angles in its text.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>

#include "drawing/write_pdf.h"
#include "tests/support/degrees_text.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

constexpr int kDpi = 200;
constexpr double kPixel = 25.4 / kDpi;  // mm of the page
constexpr double kOutlineWidth = 0.35;  // mm, the silhouette's line
constexpr double kTolerancePixels = 4;  // the line's joins and the pixel grid

struct TRouteCase {
  const char* name;
  TRoute route;
  bool planar;  // every roll 0 or 180: the route lies in the plane of the plan
};

void PrintTo(const TRouteCase& c, std::ostream* os) { *os << c.name; }

// The default design: header 0-300 (D1 30), diffuser to 667.9, belly
// (D3 75) to 950.2, konfuzor to 1179.9, tailpipe (D5 18.6) to 1365.9.
const TRouteCase kRouteCases[] = {
    {"one_belly_bend", {{800, 60, 0}}, true},
    {"header_and_tailpipe", {{150, 30, 0}, {1250, 45, 0}}, true},
    {"s_bend", {{100, 30, 0}, {800, 40, 180}}, true},
    {"many_small_bends", {{700, 10, 0}, {750, 10, 0}, {800, 10, 0}, {850, 10, 0}, {900, 10, 0}}, true},
    {"rolled_quarter_turn", {{150, 30, 0}, {800, 40, 90}}, false},
    {"moped", {{100, 30, 0}, {200, 30, 0}, {400, 13.33, 90}, {500, 13.33, 0}, {600, 13.34, 0}}, false},
};

struct TInkBox {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  void Add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// The outline's corners in the plane of a planar route, as (z, x) in the
// chamber's frame: every section boundary's two wall points square to the
// axis, and every mitre's two corners on the bisecting plane. Bends lie in
// cylinders only, so that a mitre's corners stand at R / cos(angle / 2).
TInkBox PlanCorners(const TDesignState& state, const TRoute& route) {
  const TDesignResults& r = state.results;
  const double r1 = static_cast<double>(state.inputs.d1) / 2;
  const double r3 = static_cast<double>(r.D3) / 2;
  const double r5 = static_cast<double>(r.D5) / 2;
  const double ends[] = {0,
                         static_cast<double>(r.L1),
                         static_cast<double>(r.L1 + r.L2),
                         static_cast<double>(r.L1 + r.L2 + r.L3),
                         static_cast<double>(r.L1 + r.L2 + r.L3 + r.L4),
                         static_cast<double>(r.L1 + r.L2 + r.L3 + r.L4 + r.L5)};
  const double radii[] = {r1, r1, r3, r3, r5, r5};
  const auto cylinder_radius = [&](double s) {
    if (s < ends[1]) return r1;
    if (s > ends[2] && s < ends[3]) return r3;
    if (s > ends[4]) return r5;
    ADD_FAILURE() << "a bend at " << s << " mm is not in a cylinder";
    return 0.0;
  };
  const double degree = std::numbers::pi / 180;
  TInkBox box;
  double z = 0, x = 0, heading = 0, side = 1, at = 0;
  std::size_t next_bend = 0;
  const auto walk_to = [&](double s) {
    z += (s - at) * std::cos(heading);
    x += (s - at) * std::sin(heading);
    at = s;
  };
  const auto corners = [&](double angle, double reach) {
    box.Add(z - reach * std::sin(angle), x + reach * std::cos(angle));
    box.Add(z + reach * std::sin(angle), x - reach * std::cos(angle));
  };
  for (std::size_t e = 0; e < 6; ++e) {
    while (next_bend < route.size() && route[next_bend].position < ends[e]) {
      const TBend& bend = route[next_bend++];
      walk_to(bend.position);
      if (bend.roll == 180) side = -side;
      const double turn = side * bend.angle * degree;
      corners(heading + turn / 2, cylinder_radius(bend.position) / std::cos(turn / 2));
      heading += turn;
    }
    walk_to(ends[e]);
    corners(heading, radii[e]);
  }
  return box;
}

struct TRoutePage {
  double scale = 0;                   // 1:n
  std::optional<TTextBox> plan_room;  // page mm, where each view is drawn
  std::optional<TTextBox> elevation_room;
  std::vector<TTextWord> words;
  std::string text;
  TImage image;
};

// Below each view's name down to the other's or to the tables, and right
// of it up to the other's when they stand side by side.
TRoutePage ReadRoutePage(const std::string& pdf) {
  TRoutePage page;
  const TTextPage layout = TextLayout(pdf).at(0);
  std::optional<TTextBox> plan, elevation, inputs;
  for (const TTextLine& line : layout.lines) {
    for (const TTextWord& word : line.words) {
      page.words.push_back(word);
      if (word.text == "Plan") plan = word.box;
      if (word.text == "Elevation") elevation = word.box;
      if (word.text == "Inputs") inputs = word.box;
    }
  }
  page.text = OneLine(PageTexts(pdf).at(0));
  std::smatch scale;
  if (std::regex_search(page.text, scale, std::regex("plan and elevation, scale 1:([0-9.]+)"))) {
    page.scale = std::stod(scale[1].str());
  }
  if (!plan || !elevation || !inputs) return page;
  const auto room = [&](const TTextBox& own, const TTextBox& other) {
    const bool beside = std::abs(own.y0 - other.y0) < 1;
    TTextBox r{own.x0 - 1, own.y1, layout.width, inputs->y0};
    if (beside && other.x0 > own.x0) r.x1 = other.x0 - 1;
    if (!beside && other.y0 > own.y0) r.y1 = other.y0;
    return r;
  };
  page.plan_room = room(*plan, *elevation);
  page.elevation_room = room(*elevation, *plan);
  page.image = RenderPages(pdf, 1, 1, kDpi).at(0);
  return page;
}

// The black ink (the silhouettes, joint curves and centreline; the labels
// are grey) within a room, in page mm.
TInkBox InkIn(const TImage& image, const TTextBox& room) {
  TInkBox box;
  const int x0 = static_cast<int>(room.x0 / kPixel), x1 = std::min(image.width, static_cast<int>(room.x1 / kPixel));
  const int y0 = static_cast<int>(room.y0 / kPixel) + 1;
  const int y1 = std::min(image.height, static_cast<int>(room.y1 / kPixel));
  for (int y = y0; y < y1; ++y) {
    for (int x = std::max(0, x0); x < x1; ++x) {
      if (image.At(x, y) == TRgb{0, 0, 0}) box.Add(x * kPixel, y * kPixel);
    }
  }
  return box;
}

class RoutePage : public testing::TestWithParam<TRouteCase> {};

TEST_P(RoutePage, ShowsBothViewsToScaleWithTheJointsAndBends) {
  const TRouteCase& c = GetParam();
  const TDesignState state = DesignFor({});
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("bent.pdf").toStdString();
  TWorkshopOptions options;
  options.route = c.route;
  WritePdf(BuildChamberModel(state, options), TPaper::A4, QString::fromStdString(pdf));
  const TRoutePage page = ReadRoutePage(pdf);
  ASSERT_GT(page.scale, 0) << page.text;
  ASSERT_TRUE(page.plan_room && page.elevation_room) << page.text;
  EXPECT_EQ(page.text.find("side view"), std::string::npos);

  // Every joint numbered in both views, every bend's angle written.
  for (std::size_t j = 0; j < c.route.size(); ++j) {
    const std::string number = std::to_string(j + 1);
    for (const TTextBox* room : {&*page.plan_room, &*page.elevation_room}) {
      const bool found = std::any_of(page.words.begin(), page.words.end(), [&](const TTextWord& w) {
        return w.text == number && w.box.x0 >= room->x0 && w.box.x1 <= room->x1 && w.box.y0 >= room->y0 &&
               w.box.y1 <= room->y1;
      });
      EXPECT_TRUE(found) << "joint " << number << " in the view below (" << room->x0 << ", " << room->y0 << ")";
    }
    const TBend& bend = c.route[j];
    const std::string angle = DegreesText(bend.angle) + (bend.roll != 0 ? ", roll " + DegreesText(bend.roll) : "");
    EXPECT_NE(page.text.find(angle), std::string::npos) << angle;
  }

  const double diameter = static_cast<double>(std::max({state.inputs.d1, state.results.D3, state.results.D5}));
  const TInkBox plan = InkIn(page.image, *page.plan_room);
  const TInkBox elevation = InkIn(page.image, *page.elevation_room);
  const double tolerance = kTolerancePixels * kPixel;
  const double flat = diameter / page.scale + kOutlineWidth;
  if (c.planar) {
    EXPECT_NEAR(elevation.Height(), flat, tolerance) << "the elevation of a planar route is flat";
    const TInkBox corners = PlanCorners(state, c.route);
    EXPECT_NEAR(plan.Width(), corners.Width() / page.scale + kOutlineWidth, tolerance);
    EXPECT_NEAR(plan.Height(), corners.Height() / page.scale + kOutlineWidth, tolerance);
    // Both views run the same way along the chamber.
    EXPECT_NEAR(elevation.Width(), plan.Width(), tolerance);
  } else {
    EXPECT_GT(plan.Height(), flat + 10 * tolerance) << "the plan shows the bends out of line";
    EXPECT_GT(elevation.Height(), flat + 10 * tolerance) << "the elevation shows the rolled bends";
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutePage, testing::ValuesIn(kRouteCases),
                         [](const testing::TestParamInfo<TRouteCase>& info) { return std::string(info.param.name); });

// Without a route the page keeps its side view.
TEST(RoutePageStraight, KeepsTheSideView) {
  const TDesignState state = DesignFor({});
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("straight.pdf").toStdString();
  WritePdf(BuildChamberModel(state, {}), TPaper::A4, QString::fromStdString(pdf));
  const std::string text = OneLine(PageTexts(pdf).at(0));
  EXPECT_NE(text.find("side view, scale 1:"), std::string::npos);
  EXPECT_EQ(text.find("Elevation"), std::string::npos);
}

}  // namespace
