// Arcs as the PDF carries them: each cubic piece read back from the file's
// content stream keeps within a micrometre of the true circle, and no fewer
// equal pieces of at most a quarter turn would.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "drawing/page_canvas.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/units.h"

using namespace zelvanor;

namespace {

constexpr double kMicrometre = 0.001;  // mm

struct TArcCase {
  const char* name;
  double cx, cy;  // mm from the page's top-left corner
  double radius;
  double start, sweep;  // degrees
  int pieces;           // that a full circle of a few mm takes; 0: not fixed
};

void PrintTo(const TArcCase& c, std::ostream* os) { *os << c.name; }

double Distance(TPagePoint a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

TPagePoint Bezier(const TPageCubic& c, double t) {
  const double u = 1 - t;
  const auto mix = [&](double p0, double p1, double p2, double p3) {
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  };
  return {mix(c.from.x, c.first.x, c.second.x, c.to.x), mix(c.from.y, c.first.y, c.second.y, c.to.y)};
}

// The farthest a cubic of `degrees` from the circle of `radius` strays, by
// sampling the usual construction: end tangents of length 4/3·tan(θ/4)·r.
double SampledDeviation(double radius, double degrees) {
  const double half = degrees * kDegree / 2;
  const double k = 4.0 / 3.0 * std::tan(half / 2) * radius;
  const TPageCubic c{{radius * std::cos(half), -radius * std::sin(half)},
                     {radius * std::cos(half) + k * std::sin(half), -radius * std::sin(half) + k * std::cos(half)},
                     {radius * std::cos(half) + k * std::sin(half), radius * std::sin(half) - k * std::cos(half)},
                     {radius * std::cos(half), radius * std::sin(half)}};
  double worst = 0;
  for (int i = 0; i <= 2000; ++i) worst = std::max(worst, std::abs(Distance(Bezier(c, i / 2000.0), 0, 0) - radius));
  return worst;
}

class PdfArcs : public testing::TestWithParam<TArcCase> {};

TEST_P(PdfArcs, PiecesLieOnTheCircle) {
  const TArcCase& arc = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath("arc.pdf");
  {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    TPageCanvas canvas(painter, 1200 / 25.4);
    QPainterPath path_mm;
    AddArc(path_mm, {arc.cx, arc.cy}, arc.radius, arc.start, arc.sweep);
    canvas.Path(path_mm, {Qt::black, 0.2});
  }
  const std::vector<TPageCubic> cubics = PageCubics(path.toStdString(), 1);
  ASSERT_FALSE(cubics.empty());
  const int pieces = static_cast<int>(cubics.size());
  if (arc.pieces) {
    EXPECT_EQ(pieces, arc.pieces);
  }

  // Each piece: on the circle at its ends, within a micrometre between them
  // (the file's nine digits add at most a hundredth of one at these sizes).
  double worst = 0;
  for (const TPageCubic& c : cubics) {
    for (int i = 0; i <= 200; ++i) {
      worst = std::max(worst, std::abs(Distance(Bezier(c, i / 200.0), arc.cx, arc.cy) - arc.radius));
    }
  }
  EXPECT_LE(worst, 1.01 * kMicrometre);

  // From the start, round the sweep, to the end; on paper y runs down, so
  // angles run clockwise as the page shows them.
  const auto on_circle = [&](double degrees) {
    return TPagePoint{arc.cx + arc.radius * std::cos(degrees * kDegree),
                      arc.cy + arc.radius * std::sin(degrees * kDegree)};
  };
  const TPagePoint start = on_circle(arc.start);
  const TPagePoint end = on_circle(arc.start + arc.sweep);
  EXPECT_LE(Distance(cubics.front().from, start.x, start.y), kMicrometre);
  EXPECT_LE(Distance(cubics.back().to, end.x, end.y), kMicrometre);
  const double step = arc.sweep / pieces;
  for (int i = 0; i < pieces; ++i) {
    const TPagePoint joint = on_circle(arc.start + (i + 1) * step);
    EXPECT_LE(Distance(cubics[static_cast<std::size_t>(i)].to, joint.x, joint.y), kMicrometre) << "piece " << i;
  }

  // The fewest: one piece fewer would be wider than a quarter turn or
  // stray beyond the micrometre.
  EXPECT_LE(std::abs(step), 90 + 1e-9);
  const int fewer = pieces - 1;
  if (fewer >= 1 && std::abs(arc.sweep) / fewer <= 90) {
    EXPECT_GT(SampledDeviation(arc.radius, std::abs(arc.sweep) / fewer), kMicrometre);
  }
}

const TArcCase kArcCases[] = {
    {"AlignmentMarkCircle", 100, 100, 2.5, 0, 360, 4},
    {"PatternMarkCircle", 50, 60, 1.2, 0, 360, 4},
    {"SmallArcBackwards", 80, 150, 12, 90, -270, 0},
    {"WideKonfuzorArc", 105, 150, 300, -179, 358, 0},
    // A nearly flat diffuser: its arcs, tens of metres long, pass the page.
    {"VeryLargeRadiusThinSweep", 100, 21585.9, 21485.9, 269.7, 0.6, 0},
    {"VeryLargeRadiusWideSweep", 100, 50100, 50000, 225, 90, 0},
};

INSTANTIATE_TEST_SUITE_P(Arcs, PdfArcs, testing::ValuesIn(kArcCases),
                         [](const testing::TestParamInfo<TArcCase>& info) { return std::string(info.param.name); });

}  // namespace
