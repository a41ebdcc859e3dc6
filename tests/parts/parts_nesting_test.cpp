// The nesting of the parts onto stock sheets, checked with each part's
// outline as this test turns and moves it: inside the sheet, its outline
// apart from the others' by the gap, each part once.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "parts/chamber_parts.h"
#include "parts/drawing_error.h"
#include "parts/nesting.h"
#include "tests/parts/parts_designs.h"

using namespace zelvanor;

namespace {

// The part's sheet, its seam strip included, as points along its edges
// (arcs every quarter of a degree), from its radii and sweep or its
// circumference and length.
std::vector<TPoint> PartPoints(const TFlatPart& part, double seam) {
  if (part.shape == TPartShape::Cylinder) {
    const double w = part.circumference + seam;
    return {{0, 0}, {w, 0}, {w, part.length}, {0, part.length}};
  }
  std::vector<TPoint> points;
  const int steps = std::max(2, static_cast<int>(part.sweep * 4));
  const double end = part.sweep * kDeg;
  for (int i = 0; i <= steps; ++i) {
    const double a = end * i / steps;
    points.push_back({part.outer * std::cos(a), part.outer * std::sin(a)});
  }
  for (const double r : {part.outer, part.inner}) {
    points.push_back({r * std::cos(end) - seam * std::sin(end), r * std::sin(end) + seam * std::cos(end)});
  }
  for (int i = steps; i >= 0; --i) {
    const double a = end * i / steps;
    points.push_back({part.inner * std::cos(a), part.inner * std::sin(a)});
  }
  return points;
}

std::vector<TPoint> Turned(const std::vector<TPoint>& points, double degrees, TPoint offset) {
  const double c = std::cos(degrees * kDeg);
  const double s = std::sin(degrees * kDeg);
  std::vector<TPoint> turned;
  for (const TPoint& p : points) turned.push_back({c * p.x - s * p.y + offset.x, s * p.x + c * p.y + offset.y});
  return turned;
}

TBox Box(const std::vector<TPoint>& points) {
  TBox box{1e300, 1e300, -1e300, -1e300};
  for (const TPoint& p : points) {
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  }
  return box;
}

double Orientation(TPoint a, TPoint b, TPoint c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool SegmentsMeet(TPoint a, TPoint b, TPoint c, TPoint d) {
  const double d1 = Orientation(c, d, a), d2 = Orientation(c, d, b);
  const double d3 = Orientation(a, b, c), d4 = Orientation(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  const auto on = [](TPoint p, TPoint q, TPoint r, double o) {
    return o == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return on(c, d, a, d1) || on(c, d, b, d2) || on(a, b, c, d3) || on(a, b, d, d4);
}

bool Inside(const std::vector<TPoint>& polygon, TPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const TPoint a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double PointToSegment(TPoint p, TPoint a, TPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The least distance between two outlines' edges, or `enough` when they
// stand farther apart than that; 0 when they meet.
double Apart(const std::vector<TPoint>& a, const std::vector<TPoint>& b, double enough) {
  const TBox ba = Box(a), bb = Box(b);
  if (std::max({bb.x0 - ba.x1, ba.x0 - bb.x1, bb.y0 - ba.y1, ba.y0 - bb.y1}) >= enough) return enough;
  double least = enough;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const TPoint p = a[i], q = a[(i + 1) % a.size()];
    for (std::size_t j = 0; j < b.size(); ++j) {
      const TPoint c = b[j], d = b[(j + 1) % b.size()];
      if (std::min(p.x, q.x) > std::max(c.x, d.x) + enough || std::min(c.x, d.x) > std::max(p.x, q.x) + enough ||
          std::min(p.y, q.y) > std::max(c.y, d.y) + enough || std::min(c.y, d.y) > std::max(p.y, q.y) + enough) {
        continue;
      }
      if (SegmentsMeet(p, q, c, d)) return 0;
      least = std::min(
          {least, PointToSegment(p, c, d), PointToSegment(q, c, d), PointToSegment(c, p, q), PointToSegment(d, p, q)});
    }
  }
  return least;
}

// Two outlines share sheet when their edges cross or one holds the other.
bool Overlap(const std::vector<TPoint>& a, const std::vector<TPoint>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (SegmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    }
  }
  return Inside(a, b.front()) || Inside(b, a.front());
}

struct TNestCase {
  const char* name;
  TTexts design;
  double seam;
  std::optional<TFlatSize> max_part;
  TFlatSize stock;
  int stock_sheets;  // expected, or 0 where the packing decides
};

void PrintTo(const TNestCase& c, std::ostream* os) { *os << c.name; }

class Nesting : public testing::TestWithParam<TNestCase> {};

// Every part once, inside its sheet, its outline the gap apart from the
// others' on the sheet.
void ExpectLaidOut(const std::vector<TFlatPart>& parts, const std::vector<TStockSheet>& stock_sheets, double seam,
                   TFlatSize stock) {
  double total_area = 0;
  for (const TFlatPart& part : parts) total_area += OutlineArea(part.cut);
  EXPECT_GE(static_cast<double>(stock_sheets.size()), std::ceil(total_area / (stock.width * stock.height)));

  std::vector<int> placed(parts.size(), 0);
  for (std::size_t s = 0; s < stock_sheets.size(); ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s + 1));
    EXPECT_FALSE(stock_sheets[s].parts.empty());
    std::vector<std::vector<TPoint>> outlines;
    std::vector<std::string> names;
    for (const TNestedPart& nested : stock_sheets[s].parts) {
      ASSERT_GE(nested.part, 0);
      ASSERT_LT(static_cast<std::size_t>(nested.part), parts.size());
      const TFlatPart& part = parts[static_cast<std::size_t>(nested.part)];
      SCOPED_TRACE(PartName(part));
      ++placed[static_cast<std::size_t>(nested.part)];
      const std::vector<TPoint> own = PartPoints(part, seam);
      const std::vector<TPoint> outline = Turned(own, nested.rotation, nested.offset);
      const TBox box = Box(outline);
      EXPECT_GE(box.x0, -1e-6);
      EXPECT_GE(box.y0, -1e-6);
      EXPECT_LE(box.x1, stock.width + 1e-6);
      EXPECT_LE(box.y1, stock.height + 1e-6);
      outlines.push_back(outline);
      names.push_back(PartName(part));
    }
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      for (std::size_t j = i + 1; j < outlines.size(); ++j) {
        EXPECT_FALSE(Overlap(outlines[i], outlines[j])) << names[i] << " and " << names[j];
        // The outlines, not their boxes, stand the gap apart; these points
        // lie on the arcs, their chords within 2 µm of them.
        EXPECT_GE(Apart(outlines[i], outlines[j], kNestingGap), kNestingGap - 0.01) << names[i] << " and " << names[j];
      }
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(placed[i], 1) << PartName(parts[i]);
}

TEST_P(Nesting, PartsLieTheGapApartOnTheStock) {
  const TNestCase& c = GetParam();
  const TDesignState state = DesignFor(c.design);
  TWorkshopOptions options;
  options.thickness = 1.5;
  options.seam = c.seam;
  options.max_part = c.max_part;
  const std::vector<TFlatPart> parts = ChamberParts(state, options);
  const std::vector<TStockSheet> stock_sheets = NestParts(parts, c.stock, kNestingGap);
  if (c.stock_sheets > 0) {
    EXPECT_EQ(static_cast<int>(stock_sheets.size()), c.stock_sheets);
  }
  ExpectLaidOut(parts, stock_sheets, c.seam, c.stock);
}

INSTANTIATE_TEST_SUITE_P(
    Stocks, Nesting,
    testing::Values(TNestCase{"AllOnOneLargeSheet", {}, 5, std::nullopt, {1250, 2500}, 1},
                    TNestCase{"SmallSheets", {}, 5, std::nullopt, {450, 400}, 0},
                    TNestCase{"SegmentsOnTheirOwnSheetSize", {}, 5, TFlatSize{300, 300}, {300, 300}, 0},
                    TNestCase{"ManySegmentsTurnedToFit", {}, 0, TFlatSize{200, 200}, {200, 200}, 0},
                    TNestCase{"TallNarrowStock", {}, 5, TFlatSize{150, 1500}, {150, 1500}, 0},
                    TNestCase{"SteepKonfuzor", {{"ksz", "30"}}, 5, std::nullopt, {600, 400}, 0},
                    TNestCase{"NegativeBelly", {{"ford", "12000"}}, 0, std::nullopt, {1000, 500}, 0}),
    [](const testing::TestParamInfo<TNestCase>& info) { return std::string(info.param.name); });

// A quarter ring, apex at its origin, no seam strip.
TFlatPart Ring(double inner, double outer) {
  TFlatPart part;
  part.section = TSection::Diffuzor;
  part.shape = TPartShape::Cone;
  part.inner = inner;
  part.outer = outer;
  part.sweep = 90;
  const double bulge = std::tan(90 * kDeg / 4);
  part.cut = {{{inner, 0}, 0}, {{outer, 0}, bulge}, {{0, outer}, 0}, {{0, inner}, -bulge}};
  return part;
}

TFlatPart Plate(double width, double height) {
  TFlatPart part;
  part.section = TSection::Header;
  part.shape = TPartShape::Cylinder;
  part.circumference = width;
  part.length = height;
  part.cut = {{{0, 0}, 0}, {{width, 0}, 0}, {{width, height}, 0}, {{0, height}, 0}};
  return part;
}

struct TPocketCase {
  const char* name;
  std::vector<TFlatPart> parts;
  TFlatSize stock;
  int stock_sheets;
};

void PrintTo(const TPocketCase& c, std::ostream* os) { *os << c.name; }

class NestingInArcs : public testing::TestWithParam<TPocketCase> {};

// A quarter ring of 400 to 500 mm fills a 520 mm sheet but for the quarter
// disc inside its arc; there a 250 mm plate, its far corner 354 mm from the
// apex, keeps the gap, and nowhere else on the sheet. Its convex hull would
// cover the disc up to the chord, 283 mm from the apex, which no such
// plate fits below.
TEST_P(NestingInArcs, SmallPartsSitInsideTheArc) {
  const TPocketCase& c = GetParam();
  const std::vector<TStockSheet> stock_sheets = NestParts(c.parts, c.stock, kNestingGap);
  EXPECT_EQ(static_cast<int>(stock_sheets.size()), c.stock_sheets);
  ExpectLaidOut(c.parts, stock_sheets, 0, c.stock);
}

INSTANTIATE_TEST_SUITE_P(
    Pockets, NestingInArcs,
    testing::Values(TPocketCase{"OnePlate", {Ring(400, 500), Plate(250, 250)}, {520, 520}, 1},
                    TPocketCase{"TwoPlates", {Ring(400, 500), Plate(250, 180), Plate(150, 150)}, {520, 520}, 1},
                    TPocketCase{"TwoRingsTwoPlates",
                                {Ring(400, 500), Plate(250, 250), Ring(400, 500), Plate(240, 240)},
                                {520, 520},
                                2}),
    [](const testing::TestParamInfo<TPocketCase>& info) { return std::string(info.param.name); });

// The quick check refuses what the nesting refuses, in its words.
TEST(NestingRefusal, NamesThePartThatFitsNoStockSheet) {
  const TDesignState state = DesignFor({});
  const std::vector<TFlatPart> parts = ChamberParts(state, {});
  for (const auto& refuse : std::initializer_list<std::function<void()>>{
           [&] { NestParts(parts, {100, 100}, kNestingGap); }, [&] { CheckNesting(parts, {100, 100}, kNestingGap); }}) {
    try {
      refuse();
      FAIL() << "no error";
    } catch (const EDrawingError& e) {
      EXPECT_EQ(
          std::string(e.what()),
          "Header does not fit the stock sheet of 100.0 x 100.0 mm in any turn: its smallest box is 94.2 x 300.0 mm");
    }
  }
  EXPECT_NO_THROW(CheckNesting(parts, {1250, 2500}, kNestingGap));
}

// Told to finish, a nesting ends after the pass under way, the first one
// here, with every part laid out; told to cancel, it ends with none.
TEST(NestingControl, FinishKeepsTheFirstPassAndCancelKeepsNothing) {
  const std::vector<TFlatPart> parts{Ring(400, 500), Plate(250, 250), Ring(400, 500), Plate(240, 240)};
  const std::atomic<bool> raised{true};
  std::set<int> passes;
  TNestControl finish;
  finish.finish = &raised;
  finish.progress = [&passes](const TNestProgress& progress) { passes.insert(progress.pass); };
  const std::vector<TStockSheet> stock_sheets = NestParts(parts, {520, 520}, kNestingGap, finish);
  EXPECT_EQ(passes, std::set<int>{1});
  ExpectLaidOut(parts, stock_sheets, 0, {520, 520});

  TNestControl cancel;
  cancel.cancel = &raised;
  EXPECT_THROW(NestParts(parts, {520, 520}, kNestingGap, cancel), ENestingCancelled);
}

}  // namespace
