// The shortcuts of the free-place search: a measure that remembers, the
// stroke asked first, a turn worked out once. Each must answer exactly as
// the plain way does, whatever was asked before.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "drawing/pattern_figure.h"
#include "drawing/remembered_measure.h"
#include "engine/cone_sector.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

TEST(RememberedMeasure, MeasuresEachTextAndSizeOnce) {
  int measured = 0;
  const TTextMeasure counting = [&measured](const QString& text, double em) {
    ++measured;
    return TPoint{static_cast<double>(text.size()) * em, em};
  };
  const TTextMeasure remembered = Remembered(counting);
  const TTextMeasure copy = remembered;
  struct TAsk {
    const char* text;
    double em;
    int measured_after;  // calls of the measure behind, counted so far
  };
  const TAsk asks[] = {
      {"a = 614.3", 3.5, 1}, {"a = 614.3", 3.5, 1}, {"a = 614.3", 5, 2},
      {"b = 245.7", 3.5, 3}, {"a = 614.3", 3.5, 3}, {"b = 245.7", 5, 4},
  };
  for (const TAsk& ask : asks) {
    // Every other question goes through the copy: copies share what was measured.
    const TTextMeasure& which = (&ask - asks) % 2 ? copy : remembered;
    const TPoint size = which(ask.text, ask.em);
    EXPECT_EQ(size.x, QString(ask.text).size() * ask.em) << ask.text << " at " << ask.em;
    EXPECT_EQ(size.y, ask.em) << ask.text << " at " << ask.em;
    EXPECT_EQ(measured, ask.measured_after) << ask.text << " at " << ask.em;
  }
  // A size that is not a number is measured every time, never filed.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  remembered("x", nan);
  remembered("x", nan);
  EXPECT_EQ(measured, 6);
}

// The distance from p to the segment, by projection.
double DistanceToSegment(TPoint p, TPoint a, TPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Walking a small box across a cone's figure in the order the search does,
// in small steps and in jumps, the answers with a hint carried from box to
// box are those without one; and both hold against distances to the lines
// worked out here: a box whose middle is on a line meets the ink, a box
// whose corners all lie far from every stroke and mark does not.
TEST(InkHint, AnswersAsTheWalkThroughEveryStrokeDoes) {
  const TDesignState state = DesignFor({});
  for (const TConePattern* pattern : {&state.results.diffuzor, &state.results.konfuzor}) {
    const TConeSectorCheck check = CheckConeSector(*pattern);
    ASSERT_TRUE(check.sector);
    for (const double turn : {0.0, 37.0, 90.0, 211.0}) {
      const TPatternFigure figure = Rotated(PatternFigure("cone", *pattern, *check.sector), turn);
      const TFigureInk ink = FigureInk(figure);
      ASSERT_FALSE(ink.lines.empty());
      TBox reach = ink.grid;
      for (const TInkArc& arc : ink.arcs) reach = Union(reach, arc.bounds);
      std::mt19937 random(7);
      std::uniform_real_distribution<double> x(reach.x0 - 20, reach.x1 + 20);
      std::uniform_real_distribution<double> y(reach.y0 - 20, reach.y1 + 20);
      std::uniform_real_distribution<double> step(-3, 3);
      TInkHint hint;
      TPoint at{x(random), y(random)};
      int met = 0;
      int asked = 0;
      for (int i = 0; i < 4000; ++i) {
        // Mostly small steps, as along a ring; now and then a jump to a
        // line's middle or anywhere, so that the hint goes stale.
        if (i % 97 == 0) {
          const TInkLine& line = ink.lines[static_cast<std::size_t>(i / 97) % ink.lines.size()];
          at = {(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
        } else if (i % 41 == 0) {
          at = {x(random), y(random)};
        } else {
          at = {at.x + step(random), at.y + step(random)};
        }
        const TBox box{at.x - 6, at.y - 1.5, at.x + 6, at.y + 1.5};
        const bool plain = InkMeetsBox(ink, box);
        const bool hinted = InkMeetsBox(ink, box, &hint);
        ASSERT_EQ(hinted, plain) << "box at " << at.x << ", " << at.y << " after " << i << " boxes, turn " << turn;
        ++asked;
        met += plain ? 1 : 0;
        bool on_line = false;
        double nearest = std::numeric_limits<double>::infinity();
        const TPoint corners[] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}, at};
        for (const TFigureLine& line : figure.lines) {
          on_line = on_line || DistanceToSegment(at, line.from, line.to) < 1e-9;
          for (const TPoint& c : corners) nearest = std::min(nearest, DistanceToSegment(c, line.from, line.to));
        }
        for (const TFigureArc& arc : figure.arcs) {
          for (const TPoint& c : corners) {
            nearest = std::min(nearest, std::abs(std::hypot(c.x - arc.centre.x, c.y - arc.centre.y) - arc.radius));
          }
        }
        for (const TPoint& mark : figure.marks) {
          for (const TPoint& c : corners) nearest = std::min(nearest, std::hypot(c.x - mark.x, c.y - mark.y) - 2 * kMarkReach);
        }
        if (on_line) {
          EXPECT_TRUE(plain) << "box on a line at " << at.x << ", " << at.y;
        }
        // Beyond the box's own size from every stroke, nothing can reach in.
        if (nearest > 20) {
          EXPECT_FALSE(plain) << "box far from the ink at " << at.x << ", " << at.y;
        }
      }
      // The walk must have seen both answers to have tested anything.
      EXPECT_GT(met, asked / 20) << "turn " << turn;
      EXPECT_LT(met, asked - asked / 20) << "turn " << turn;
    }
  }
}

TEST(TurnOf, TurnsAsTheAngleDoesAndAsTheTurnOfOnePoint) {
  struct TCase {
    TPoint p;
    double degrees;
  };
  const TCase cases[] = {{{1, 0}, 90}, {{3, 4}, 30}, {{-250.5, 17.25}, 211}, {{0.001, -600}, -45}, {{12, 5}, 360 + 7.5}};
  for (const TCase& c : cases) {
    const TPoint many = Rotate(c.p, TurnOf(c.degrees));
    const TPoint one = Rotate(c.p, c.degrees);
    // The very same number: outlines and figures turned both ways meet.
    EXPECT_EQ(many.x, one.x) << c.degrees;
    EXPECT_EQ(many.y, one.y) << c.degrees;
    const double length = std::hypot(c.p.x, c.p.y);
    EXPECT_NEAR(std::hypot(many.x, many.y), length, 1e-12 * length) << c.degrees;
    const double wanted = std::atan2(c.p.y, c.p.x) + c.degrees * std::numbers::pi / 180;
    EXPECT_NEAR(many.x, length * std::cos(wanted), 1e-9 * length) << c.degrees;
    EXPECT_NEAR(many.y, length * std::sin(wanted), 1e-9 * length) << c.degrees;
  }
}

}  // namespace
