// The sheet inside a part's outline, as the page tiling asks about it,
// against shapes whose inside is known another way: an annular sector (the
// sector geometry's own test), a sector with a seam strip, a rectangle.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "drawing/outline_edges.h"
#include "parts/sector_geometry.h"

using namespace zelvanor;

namespace {

double Bulge(double sweep) { return std::tan(sweep * std::acos(-1.0) / 180 / 4); }

// Counter-clockwise: first edge along +x, outer arc, second edge inwards,
// inner arc back (clockwise); with a seam strip beyond the second edge.
TOutline SectorOutline(const TPlacedSector& s, double seam) {
  const TPoint a1 = Polar(s.outer, s.sweep);
  const TPoint b1 = Polar(s.inner, s.sweep);
  if (seam == 0) return {{{s.inner, 0}, 0}, {{s.outer, 0}, Bulge(s.sweep)}, {a1, 0}, {b1, -Bulge(s.sweep)}};
  const TPoint out = Polar(seam, s.sweep + 90);
  return {{{s.inner, 0}, 0},
          {{s.outer, 0}, Bulge(s.sweep)},
          {a1, 0},
          {{a1.x + out.x, a1.y + out.y}, 0},
          {{b1.x + out.x, b1.y + out.y}, 0},
          {b1, -Bulge(s.sweep)}};
}

struct TShapeCase {
  const char* name;
  TOutline outline;
  std::function<bool(TPoint)> inside;  // worked out without the outline
  double size;                         // of the region sampled around the origin
};

void PrintTo(const TShapeCase& c, std::ostream* os) { *os << c.name; }

TShapeCase SectorCase(const char* name, TPlacedSector s, double seam) {
  return {name, SectorOutline(s, seam),
          [s, seam](TPoint p) {
            if (SectorContains(s, p)) return true;
            // In the second edge's frame the strip is the rectangle beside it.
            const TPoint q = Rotate(p, -s.sweep);
            return q.x >= s.inner && q.x <= s.outer && q.y >= 0 && q.y <= seam;
          },
          s.outer * 1.3};
}

const TShapeCase kShapes[] = {
    SectorCase("Sector60", {50, 120, 0, 60}, 0),
    SectorCase("Sector200", {20, 90, 0, 200}, 0),
    SectorCase("Sector350", {30, 100, 0, 350}, 0),
    SectorCase("Diffuser", {245.7, 614.3, 0, 21.98}, 0),
    SectorCase("DiffuserSeam", {245.7, 614.3, 0, 21.98}, 10),
    SectorCase("HalfTurnSeam", {18.6, 75, 0, 180}, 5),
    {"RectangleSeam",
     {{{0, 0}, 0}, {{104, 0}, 0}, {{104, 300}, 0}, {{0, 300}, 0}},
     [](TPoint p) { return p.x >= 0 && p.x <= 104 && p.y >= 0 && p.y <= 300; },
     400},
};

class OutlineSheet : public testing::TestWithParam<TShapeCase> {};

// A box shrunk to a point meets the sheet exactly where the shape holds
// the point: the question of containment, asked as the tiling asks it.
TEST_P(OutlineSheet, ContainsWhatTheShapeHolds) {
  const TShapeCase& c = GetParam();
  std::mt19937 random(20261223);
  std::uniform_real_distribution<double> at(-c.size, c.size);
  int inside = 0;
  for (int i = 0; i < 20000; ++i) {
    const TPoint p{at(random), at(random)};
    const bool expected = c.inside(p);
    inside += expected;
    EXPECT_EQ(OutlineMeetsBox(c.outline, {p.x, p.y, p.x, p.y}), expected) << p.x << ", " << p.y;
  }
  EXPECT_GT(inside, 100);
}

// A box holding a point of the sheet meets it; a box that meets it holds,
// or reaches within a sampling step of, a point of the sheet.
TEST_P(OutlineSheet, MeetsTheBoxesThatReachIt) {
  const TShapeCase& c = GetParam();
  std::mt19937 random(1071);
  std::uniform_real_distribution<double> at(-c.size, c.size);
  std::uniform_real_distribution<double> side(c.size / 100, c.size / 5);
  constexpr int kSteps = 30;
  for (int i = 0; i < 800; ++i) {
    const double x = at(random), y = at(random), w = side(random), h = side(random);
    const bool meets = OutlineMeetsBox(c.outline, {x, y, x + w, y + h});
    bool sampled = false;
    bool near = false;
    for (int ix = -1; ix <= kSteps + 1; ++ix) {
      for (int iy = -1; iy <= kSteps + 1; ++iy) {
        const bool in = c.inside({x + w * ix / kSteps, y + h * iy / kSteps});
        const bool within = ix >= 0 && ix <= kSteps && iy >= 0 && iy <= kSteps;
        sampled = sampled || (in && within);
        near = near || in;
      }
    }
    if (sampled) {
      EXPECT_TRUE(meets) << x << ' ' << y << ' ' << w << ' ' << h;
    }
    if (meets) {
      EXPECT_TRUE(near) << x << ' ' << y << ' ' << w << ' ' << h;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OutlineSheet, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<TShapeCase>& info) { return std::string(info.param.name); });

// Without a strip the outline's sheet is the sector's, box for box.
TEST(OutlineSheet, AgreesWithTheSector) {
  const TPlacedSector sectors[] = {{50, 120, 0, 60}, {20, 90, 0, 200}, {245.7, 614.3, 0, 21.98}};
  std::mt19937 random(7);
  for (const TPlacedSector& s : sectors) {
    const TOutline outline = SectorOutline(s, 0);
    std::uniform_real_distribution<double> at(-s.outer * 1.3, s.outer * 1.3);
    std::uniform_real_distribution<double> side(s.outer / 200, s.outer / 4);
    for (int i = 0; i < 2000; ++i) {
      const double x = at(random), y = at(random);
      const TBox box{x, y, x + side(random), y + side(random)};
      EXPECT_EQ(OutlineMeetsBox(outline, box), SectorMeetsBox(s, box)) << s.sweep << " at " << x << ", " << y;
    }
  }
}

}  // namespace
