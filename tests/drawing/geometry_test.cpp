// The plane vocabulary and its convex hull, the sector geometry behind the tiling, the check of a pattern's numbers,
// and the tiling itself.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "drawing/chamber_page.h"
#include "drawing/page_canvas.h"
#include "drawing/paper.h"
#include "drawing/pattern_figure.h"
#include "drawing/tiling.h"
#include "engine/cone_sector.h"
#include "parts/convex_hull.h"
#include "parts/drawing_error.h"
#include "parts/sector_geometry.h"
#include "tests/drawing/exact_patterns.h"
#include "tests/support/design_for.h"
#include "tests/support/units.h"

using namespace zelvanor;

namespace {

// Distance from a point to the closed sector, worked out from its four
// boundary pieces without the code under test.
double DistanceToSector(const TPlacedSector& s, TPoint p) {
  const double r = std::hypot(p.x, p.y);
  double from_start = std::fmod(std::atan2(p.y, p.x) / kDegree - s.start, 360.0);
  if (from_start < 0) from_start += 360;
  const bool within_angle = from_start <= s.sweep;
  if (within_angle && r >= s.inner && r <= s.outer) return 0;
  const auto to_segment = [&](double angle) {
    const TPoint a{s.inner * std::cos(angle * kDegree), s.inner * std::sin(angle * kDegree)};
    const TPoint b{s.outer * std::cos(angle * kDegree), s.outer * std::sin(angle * kDegree)};
    const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * (b.x - a.x)), p.y - (a.y + t * (b.y - a.y)));
  };
  double d = std::min(to_segment(s.start), to_segment(s.start + s.sweep));
  if (within_angle) d = std::min({d, std::abs(r - s.outer), std::abs(r - s.inner)});
  return d;
}

struct TBoxCase {
  const char* name;
  TPlacedSector sector;
  TBox box;
  bool meets;
};

void PrintTo(const TBoxCase& c, std::ostream* os) { *os << c.name; }

class SectorMeetsBoxCases : public testing::TestWithParam<TBoxCase> {};

TEST_P(SectorMeetsBoxCases, Answers) { EXPECT_EQ(SectorMeetsBox(GetParam().sector, GetParam().box), GetParam().meets); }

const TPlacedSector kSixty{100, 200, 0, 60};
const TPlacedSector kWide{100, 200, 0, 120};
const TPlacedSector kNearlyFull{10, 40, 0, 311.8};

const TBoxCase kBoxCases[] = {
    {"InsideTheSheet", kSixty, {125, 80, 135, 90}, true},
    {"HoldsTheWholeSector", kSixty, {-300, -300, 300, 300}, true},
    {"InTheInnerHole", kSixty, {-50, -50, 50, 50}, false},
    {"BeyondTheOuterArc", kSixty, {215, 110, 255, 150}, false},
    // The arc dips into the box through its bottom side; no corner of either
    // shape lies in the other.
    {"ArcCrossesOneSideOnly", kWide, {-10, 199.9, 10, 250}, true},
    {"JustBelowTheFirstEdge", kSixty, {120, -5, 180, -1}, false},
    {"AcrossTheSecondEdge", kSixty, {70, 127, 80, 137}, true},
    {"InTheGapOfANearlyFullSector", kNearlyFull, {20, -14, 26, -8}, false},
    {"BesideTheGapOnTheSheet", kNearlyFull, {20, 2, 26, 8}, true},
    {"AtTheApexOfAFullCone", {0, 40, 0, 90}, {-1, -1, 1, 1}, true},
};

INSTANTIATE_TEST_SUITE_P(Shapes, SectorMeetsBoxCases, testing::ValuesIn(kBoxCases),
                         [](const testing::TestParamInfo<TBoxCase>& info) { return std::string(info.param.name); });

// Against a dense sample of each box: a sample inside the sector means the
// box meets it; a box that meets it has a sample within half a grid step.
TEST(SectorMeetsBox, AgreesWithSampling) {
  const TPlacedSector sectors[] = {
      kSixty, kWide, kNearlyFull, {245.7, 614.3, 37, 21.98}, {0, 50, 200, 358.6}, {8594.4, 21485.9, 10, 0.63}};
  std::mt19937 random(20240601);
  for (const TPlacedSector& s : sectors) {
    const double scale = s.outer * 1.3;
    std::uniform_real_distribution<double> centre(-scale, scale);
    std::uniform_real_distribution<double> size(scale / 200, scale / 4);
    for (int i = 0; i < 600; ++i) {
      const double x = centre(random), y = centre(random), w = size(random), h = size(random);
      const TBox box{x, y, x + w, y + h};
      constexpr int kSteps = 40;
      double nearest = std::numeric_limits<double>::infinity();
      for (int ix = 0; ix <= kSteps; ++ix) {
        for (int iy = 0; iy <= kSteps; ++iy) {
          nearest = std::min(nearest, DistanceToSector(s, {x + w * ix / kSteps, y + h * iy / kSteps}));
        }
      }
      const bool meets = SectorMeetsBox(s, box);
      const double half_step = std::hypot(w, h) / kSteps / 2;
      if (nearest == 0) {
        EXPECT_TRUE(meets) << s.sweep << " box " << x << ' ' << y << ' ' << w << ' ' << h;
      }
      if (meets) {
        EXPECT_LE(nearest, half_step * 1.0001) << s.sweep << " box " << x << ' ' << y << ' ' << w << ' ' << h;
      }
    }
  }
}

TEST(SectorBounds, ReachesTheOutlineExactly) {
  for (const TPlacedSector& s :
       {kSixty, kWide, kNearlyFull, TPlacedSector{76.3, 307.7, 130, 43.9}, TPlacedSector{9.3, 37.6, 275, 358.6}}) {
    TBox sampled{1e9, 1e9, -1e9, -1e9};
    for (int i = 0; i <= 100000; ++i) {
      const double angle = (s.start + s.sweep * i / 100000) * kDegree;
      for (const double r : {s.inner, s.outer}) {
        sampled.x0 = std::min(sampled.x0, r * std::cos(angle));
        sampled.x1 = std::max(sampled.x1, r * std::cos(angle));
        sampled.y0 = std::min(sampled.y0, r * std::sin(angle));
        sampled.y1 = std::max(sampled.y1, r * std::sin(angle));
      }
    }
    const TBox bounds = SectorBounds(s);
    const double slack = s.outer * 1e-6;
    EXPECT_NEAR(bounds.x0, sampled.x0, slack);
    EXPECT_NEAR(bounds.y0, sampled.y0, slack);
    EXPECT_NEAR(bounds.x1, sampled.x1, slack);
    EXPECT_NEAR(bounds.y1, sampled.y1, slack);
  }
}

struct THullCase {
  const char* name;
  std::vector<TPoint> points;
  std::vector<TPoint> hull;
};

void PrintTo(const THullCase& c, std::ostream* os) { *os << c.name; }

class ConvexHullCases : public testing::TestWithParam<THullCase> {};

TEST_P(ConvexHullCases, CornersCounterClockwiseFromTheLowestLeft) {
  const std::vector<TPoint> hull = ConvexHull(GetParam().points);
  ASSERT_EQ(hull.size(), GetParam().hull.size());
  for (std::size_t i = 0; i < hull.size(); ++i) {
    EXPECT_EQ(hull[i].x, GetParam().hull[i].x) << i;
    EXPECT_EQ(hull[i].y, GetParam().hull[i].y) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, ConvexHullCases,
    testing::Values(THullCase{"SquareWithItsCentreAndEdgeMiddles",
                              {{1, 1}, {0, 0}, {2, 0}, {1, 0}, {2, 2}, {0, 2}, {2, 1}},
                              {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
                    // A point met twice must not stand as two corners.
                    THullCase{"TriangleWithACornerTwice", {{0, 0}, {4, 0}, {0, 3}, {4, 0}}, {{0, 0}, {4, 0}, {0, 3}}},
                    THullCase{"AllOnOneLine", {{3, 3}, {0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {3, 3}}},
                    THullCase{"TwoPointsComeBackSorted", {{5, 1}, {-1, 2}}, {{-1, 2}, {5, 1}}},
                    THullCase{"NoPoints", {}, {}}),
    [](const testing::TestParamInfo<THullCase>& info) { return std::string(info.param.name); });

TEST(BoxAround, BoundsEveryPointAndRefusesNone) {
  const TBox box = BoxAround({{3, -1}, {-2, 4}, {0, 0}});
  EXPECT_EQ(box.x0, -2);
  EXPECT_EQ(box.y0, -1);
  EXPECT_EQ(box.x1, 3);
  EXPECT_EQ(box.y1, 4);
  EXPECT_THROW(BoxAround({}), EDrawingError);
}

struct TDesignCase {
  const char* name;
  TTexts texts;
};

void PrintTo(const TDesignCase& c, std::ostream* os) { *os << c.name; }

const TDesignCase kDesigns[] = {
    {"Default", {}},
    {"Konfuzor20", {{"ksz", "20"}}},
    {"Konfuzor30", {{"ksz", "30"}}},
    {"Konfuzor40", {{"ksz", "40"}}},
    {"Konfuzor60", {{"ksz", "60"}}},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}},
    {"Diffuser01", {{"dsz", "0,1"}}},
    {"NarrowKonfuzor", {{"d5", "2,4"}}},
};

class ConeSectorOfDesign : public testing::TestWithParam<TDesignCase> {};

// The drawn sector keeps a and b as shown, and its far end lies where the
// unrounded pattern puts it, to a tenth of a millimetre even on a 21 m arc.
TEST_P(ConeSectorOfDesign, FarEndWhereTheExactPatternHasIt) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TExactPatterns exact = ExactPatterns(state.inputs);
  for (const auto& [shown, truth] :
       {std::pair{&state.results.diffuzor, &exact.diffuzor}, std::pair{&state.results.konfuzor, &exact.konfuzor}}) {
    const TConeSectorCheck check = CheckConeSector(*shown);
    ASSERT_TRUE(check.sector) << check.problem;
    EXPECT_EQ(check.sector->outer, static_cast<double>(shown->a));
    EXPECT_EQ(check.sector->inner, static_cast<double>(shown->b));
    const double a = static_cast<double>(truth->a);
    const double off_at_far_end = std::abs(check.sector->sweep - static_cast<double>(truth->t)) * kDegree * a;
    EXPECT_LE(off_at_far_end, 0.1) << "t shown " << static_cast<double>(shown->t);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ConeSectorOfDesign, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<TDesignCase>& info) { return std::string(info.param.name); });

// Taking the shown t at face value would miss the far end of this sliver
// by many millimetres: the row above is not passing by luck.
TEST(ConeSector, ShownAngleAloneIsTooCoarseForALongArc) {
  const TDesignState state = DesignFor({{"dsz", "0,1"}});
  const TExactPatterns exact = ExactPatterns(state.inputs);
  const double error = std::abs(static_cast<double>(state.results.diffuzor.t - exact.diffuzor.t)) * kDegree *
                       static_cast<double>(exact.diffuzor.a);
  EXPECT_GT(error, 1.0);
}

struct TTamperCase {
  const char* name;
  void (*tamper)(TConePattern&);
  char field;
};

void PrintTo(const TTamperCase& c, std::ostream* os) { *os << c.name; }

class ConeSectorTampered : public testing::TestWithParam<TTamperCase> {};

TEST_P(ConeSectorTampered, NamesTheValueThatDoesNotFit) {
  TConePattern pattern = DesignFor({}).results.diffuzor;
  ASSERT_TRUE(CheckConeSector(pattern).sector);
  GetParam().tamper(pattern);
  const TConeSectorCheck check = CheckConeSector(pattern);
  EXPECT_FALSE(check.sector);
  EXPECT_EQ(check.field, GetParam().field) << check.problem;
  EXPECT_FALSE(check.problem.empty());
}

const TTamperCase kTamperCases[] = {
    {"SectorAngleOffByADegree", [](TConePattern& p) { p.t += 1; }, 't'},
    {"FullTurn", [](TConePattern& p) { p.t = 360; }, 't'},
    {"NoAngle", [](TConePattern& p) { p.t = 0; }, 't'},
    {"OuterRadiusZero", [](TConePattern& p) { p.a = 0; }, 'a'},
    {"InnerBeyondOuter", [](TConePattern& p) { p.b = p.a + 1; }, 'b'},
    {"NegativeInner", [](TConePattern& p) { p.b = -1; }, 'b'},
    {"OuterEndMoved", [](TConePattern& p) { p.c += 1; }, 'c'},
    {"InnerEndMoved", [](TConePattern& p) { p.d += 1; }, 'd'},
    {"InnerEndTurned",
     [](TConePattern& p) {
       const long double angle = 1 * std::numbers::pi_v<long double> / 180;
       const long double d = p.d * std::cos(angle) - p.f * std::sin(angle);
       p.f = p.d * std::sin(angle) + p.f * std::cos(angle);
       p.d = d;
       p.g = p.a - p.d;
     },
     'f'},
    {"GWrong", [](TConePattern& p) { p.g += 1; }, 'g'},
    {"NotANumber", [](TConePattern& p) { p.e = std::numeric_limits<long double>::quiet_NaN(); }, 'e'},
};

INSTANTIATE_TEST_SUITE_P(Values, ConeSectorTampered, testing::ValuesIn(kTamperCases),
                         [](const testing::TestParamInfo<TTamperCase>& info) { return std::string(info.param.name); });

struct TTilingCase {
  const char* name;
  TTexts texts;
  TPaper paper;
};

void PrintTo(const TTilingCase& c, std::ostream* os) { *os << c.name; }

class Tiling : public testing::TestWithParam<TTilingCase> {};

// Every printed page holds part of the pattern, and every part of the
// pattern is on a printed page.
TEST_P(Tiling, PrintsExactlyTheCellsThePatternReaches) {
  QImage device(8, 8, QImage::Format_RGB32);
  const TTextMeasure measure = MeasureOn(device);
  const TPageZones zones = PageZones(GetParam().paper, QPageLayout::Portrait);
  const TPrintPage page{zones.content.width(), zones.content.height(), kTileOverlap};
  const TDesignState state = DesignFor(GetParam().texts);
  for (const TConePattern* pattern : {&state.results.diffuzor, &state.results.konfuzor}) {
    const TConeSectorCheck check = CheckConeSector(*pattern);
    ASSERT_TRUE(check.sector);
    const TPatternFigure figure = PatternFigure("cone", *pattern, *check.sector);
    const std::optional<TTiling> tiling = TilePattern(figure, measure, page, 1000);
    ASSERT_TRUE(tiling);
    const TPatternFigure turned = Rotated(figure, tiling->rotation);
    const std::vector<TBox>& labels = tiling->labels;
    ASSERT_EQ(labels.size(), LabelBoxes(turned, measure).size());
    const TBox bounds = FigureBounds(turned, labels);

    if (tiling->single_page) {
      ASSERT_EQ(tiling->tiles.size(), 1u);
      const TBox window = PageWindow(*tiling, tiling->tiles[0], page);
      EXPECT_LE(window.x0, bounds.x0);
      EXPECT_LE(window.y0, bounds.y0);
      EXPECT_GE(window.x1, bounds.x1);
      EXPECT_GE(window.y1, bounds.y1);
      EXPECT_NEAR(window.Width(), page.width, 1e-9);
      continue;
    }

    const double step_x = page.width - page.overlap;
    const double step_y = page.height - page.overlap;
    std::set<std::pair<int, int>> printed;
    std::pair<int, int> previous{0, 0};
    for (const TTile& tile : tiling->tiles) {
      EXPECT_TRUE(FigureMeetsBox(turned, labels, tile.cell)) << tile.row << ',' << tile.column;
      EXPECT_NEAR(tile.cell.Width(), step_x, 1e-6);
      EXPECT_NEAR(tile.cell.Height(), step_y, 1e-6);
      EXPECT_NEAR(tile.cell.x0, tiling->grid.x0 + (tile.column - 1) * step_x, 1e-6);
      EXPECT_NEAR(tile.cell.y1, tiling->grid.y1 - (tile.row - 1) * step_y, 1e-6);
      EXPECT_LT(previous, std::pair(tile.row, tile.column));
      previous = {tile.row, tile.column};
      printed.insert(previous);
      const TBox window = PageWindow(*tiling, tile, page);
      EXPECT_NEAR(window.Width(), page.width, 1e-6);
      EXPECT_NEAR(window.Height(), page.height, 1e-6);
    }
    EXPECT_LE(tiling->grid.x0, bounds.x0);
    EXPECT_GE(tiling->grid.x1, bounds.x1);
    EXPECT_LE(tiling->grid.y0, bounds.y0);
    EXPECT_GE(tiling->grid.y1, bounds.y1);

    // Points every millimetre along the outline.
    const auto on_printed_cell = [&](TPoint p) {
      const int column = static_cast<int>(std::floor((p.x - tiling->grid.x0) / step_x)) + 1;
      const int row = static_cast<int>(std::floor((tiling->grid.y1 - p.y) / step_y)) + 1;
      // On a cell boundary either neighbour will do.
      for (const auto& [r, c] : {std::pair{row, column}, std::pair{row - 1, column}, std::pair{row, column - 1},
                                 std::pair{row - 1, column - 1}}) {
        if (printed.count({r, c})) return true;
      }
      return false;
    };
    const TPlacedSector& s = turned.sector;
    for (const double r : {s.inner, s.outer}) {
      const int n = static_cast<int>(r * s.sweep * kDegree) + 2;
      for (int i = 0; i <= n; ++i) EXPECT_TRUE(on_printed_cell(Polar(r, s.start + s.sweep * i / n)));
    }
    for (const double angle : {s.start, s.start + s.sweep}) {
      const int n = static_cast<int>(s.outer - s.inner) + 2;
      for (int i = 0; i <= n; ++i) EXPECT_TRUE(on_printed_cell(Polar(s.inner + (s.outer - s.inner) * i / n, angle)));
    }
    // Every label stands whole in the part of one printed page that no
    // neighbour prints, clear of that page's notes and of the other labels;
    // the marks' boxes lie on printed cells.
    for (std::size_t i = turned.texts.size(); i < labels.size(); ++i) {
      EXPECT_TRUE(on_printed_cell({labels[i].x0, labels[i].y0}));
      EXPECT_TRUE(on_printed_cell({labels[i].x1, labels[i].y1}));
    }
    const auto overlap = [](const TBox& a, const TBox& b) {
      return std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
    };
    for (std::size_t i = 0; i < turned.texts.size(); ++i) {
      const TBox& label = labels[i];
      int pages = 0;
      for (const TTile& tile : tiling->tiles) {
        if (!overlap(label, PageWindow(*tiling, tile, page))) continue;
        ++pages;
        const TBox own{tile.cell.x0 + page.overlap / 2, tile.cell.y0 + page.overlap / 2,
                       tile.cell.x1 - page.overlap / 2, tile.cell.y1 - page.overlap / 2};
        EXPECT_TRUE(label.x0 >= own.x0 && label.x1 <= own.x1 && label.y0 >= own.y0 && label.y1 <= own.y1)
            << turned.texts[i].text.toStdString() << " on page " << tile.row << ',' << tile.column;
        for (const TNeighbourNote& note : NeighbourNotes(*tiling, tile, page, measure, FigureInk(turned))) {
          EXPECT_FALSE(overlap(label, note.box))
              << turned.texts[i].text.toStdString() << " and " << note.text.toStdString();
        }
      }
      EXPECT_EQ(pages, 1) << turned.texts[i].text.toStdString();
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(overlap(label, labels[j]))
            << turned.texts[i].text.toStdString() << " and " << turned.texts[j].text.toStdString();
      }
    }
  }
}

const TTilingCase kTilingCases[] = {
    {"DefaultA4", {}, TPaper::A4},
    {"DefaultA3", {}, TPaper::A3},
    {"DefaultLetter", {}, TPaper::Letter},
    {"Konfuzor60A4", {{"ksz", "60"}}, TPaper::A4},
    {"BothCones85A4", {{"dsz", "85"}, {"ksz", "85"}}, TPaper::A4},
    {"Diffuser01A4", {{"dsz", "0,1"}}, TPaper::A4},
    {"Diffuser01A3", {{"dsz", "0,1"}}, TPaper::A3},
    {"LargeBellyA4", {{"d3", "6"}, {"ksz", "25"}}, TPaper::A4},
};

INSTANTIATE_TEST_SUITE_P(Designs, Tiling, testing::ValuesIn(kTilingCases),
                         [](const testing::TestParamInfo<TTilingCase>& info) { return std::string(info.param.name); });

// The 21 m sliver crosses far fewer cells than its grid has.
TEST(TilingOfASliver, LeavesOutTheCellsItDoesNotReach) {
  QImage device(8, 8, QImage::Format_RGB32);
  const TPageZones zones = PageZones(TPaper::A4, QPageLayout::Portrait);
  const TPrintPage page{zones.content.width(), zones.content.height(), kTileOverlap};
  const TConePattern pattern = DesignFor({{"dsz", "0,1"}}).results.diffuzor;
  const TPatternFigure figure = PatternFigure("cone", pattern, *CheckConeSector(pattern).sector);
  const std::optional<TTiling> tiling = TilePattern(figure, MeasureOn(device), page, 1000);
  ASSERT_TRUE(tiling);
  EXPECT_LT(static_cast<int>(tiling->tiles.size()), tiling->rows * tiling->columns);
  // Too many pages for the limit: no tiling at all.
  EXPECT_FALSE(TilePattern(figure, MeasureOn(device), page, static_cast<int>(tiling->tiles.size()) - 1));
}

struct TScaleCase {
  const char* name;
  double length, diameter, width, height;
  double scale;
};

void PrintTo(const TScaleCase& c, std::ostream* os) { *os << c.name; }

class SideViewScaleCases : public testing::TestWithParam<TScaleCase> {};

TEST_P(SideViewScaleCases, LargestNiceScaleThatFits) {
  const TScaleCase& c = GetParam();
  EXPECT_EQ(SideViewScale(c.length, c.diameter, c.width, c.height), c.scale);
}

const TScaleCase kScaleCases[] = {
    {"FullSize", 240, 50, 240, 60, 1},
    {"JustTooLongForFullSize", 241, 50, 240, 60, 2},
    {"HalfSize", 480, 50, 240, 60, 2},
    {"TwoAndAHalf", 600, 50, 240, 60, 2.5},
    {"Five", 601, 50, 240, 60, 5},
    {"TenAfterFive", 1201, 50, 240, 60, 10},
    {"DiameterDecides", 100, 150, 240, 60, 2.5},
    {"NextDecade", 24001, 50, 240, 60, 200},
};

INSTANTIATE_TEST_SUITE_P(Sizes, SideViewScaleCases, testing::ValuesIn(kScaleCases),
                         [](const testing::TestParamInfo<TScaleCase>& info) { return std::string(info.param.name); });

}  // namespace
