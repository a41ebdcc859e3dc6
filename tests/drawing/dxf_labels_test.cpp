// The DXF's texts read back with dxflib and measured as a reader without the
// font draws them: each stands whole on the sheet, apart from the others and
// from every cut line and mark; together they name every part with its sizes and,
// for a negative L3, warn. The paper pattern's marked points stay out.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>

#include "drawing/write_dxf.h"
#include "drawing/write_svg.h"
#include "tests/support/dxf_contents.h"
#include "tests/drawing/dxf_designs.h"
#include "tests/support/units.h"

using namespace zelvanor;

namespace {

// A DXF carries no font metrics. ezdxf, knowing no font, draws each
// character as wide as the text's height, about the advance of AutoCAD's TXT
// font; common fonts set these texts (capitals, digits, '=', '.', words)
// narrower. Descenders reach a third of the height below the baseline.
constexpr double kCharWidth = 1.0;
constexpr double kDescender = 1.0 / 3;
constexpr double kSampleStep = 0.1;  // mm between the points taken along a cut

struct TArea {
  double x0, y0, x1, y1;
  bool Holds(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

bool Overlap(const TArea& a, const TArea& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

TArea TextArea(const TDxfLabel& t) {
  const double width = static_cast<double>(t.text.size()) * t.height * kCharWidth;
  return {t.x, t.y - kDescender * t.height, t.x + width, t.y + t.height};
}

// Points along every cut outline of the file, at most kSampleStep apart.
std::vector<std::pair<double, double>> CutPoints(const TDxfContents& dxf) {
  std::vector<std::pair<double, double>> points;
  std::vector<TDxfLine> lines;
  std::vector<TDxfArc> arcs;
  for (const TDxfPolyline* p : PolylinesOn(dxf, kDxfCutLayer)) {
    for (const TDxfLine& l : PolylineLines(*p)) lines.push_back(l);
    for (const TDxfArc& a : PolylineArcs(*p)) arcs.push_back(a);
  }
  for (const TDxfLine& l : lines) {
    const int n = static_cast<int>(std::ceil(std::hypot(l.x2 - l.x1, l.y2 - l.y1) / kSampleStep));
    for (int i = 0; i <= n; ++i) {
      points.emplace_back(l.x1 + (l.x2 - l.x1) * i / n, l.y1 + (l.y2 - l.y1) * i / n);
    }
  }
  for (const TDxfArc& a : arcs) {
    double sweep = std::fmod(a.angle2 - a.angle1, 360.0);
    if (sweep <= 0) sweep += 360;
    const int n = static_cast<int>(std::ceil(a.radius * sweep * kDegree / kSampleStep));
    for (int i = 0; i <= n; ++i) {
      const double angle = (a.angle1 + sweep * i / n) * kDegree;
      points.emplace_back(a.cx + a.radius * std::cos(angle), a.cy + a.radius * std::sin(angle));
    }
  }
  return points;
}

// Points along the marks on the etch layer, the short lines; the rolling
// lines run from end to end, and labels may lie across them.
std::vector<std::pair<double, double>> MarkPoints(const TDxfContents& dxf) {
  constexpr double kLongestMark = 5 + 1e-6;
  std::vector<std::pair<double, double>> points;
  for (const TDxfLine& l : dxf.lines) {
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    if (l.layer != kDxfEtchLayer || length > kLongestMark) continue;
    const int n = static_cast<int>(std::ceil(length / kSampleStep));
    for (int i = 0; i <= n; ++i) points.emplace_back(l.x1 + (l.x2 - l.x1) * i / n, l.y1 + (l.y2 - l.y1) * i / n);
  }
  return points;
}

// The cutting sheet's size as the SVG of the same design declares it, in mm.
std::pair<double, double> SvgCuttingSheet(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("svg")) continue;
    const QString width = xml.attributes().value("width").toString();
    const QString height = xml.attributes().value("height").toString();
    EXPECT_TRUE(width.endsWith("mm") && height.endsWith("mm"));
    return {width.chopped(2).toDouble(), height.chopped(2).toDouble()};
  }
  ADD_FAILURE() << "no svg element";
  return {0, 0};
}

std::string Tenth(long double value) { return QString::number(static_cast<double>(value), 'f', 1).toStdString(); }

// A cone's flat radii with no sheet, as its label gives them.
std::string Radii(const TConePattern& p) { return "flat R " + Tenth(p.a) + " mm / " + Tenth(p.b) + " mm"; }

class DxfLabels : public testing::TestWithParam<TDxfDesign> {};

TEST_P(DxfLabels, StandWholeOnTheSheetApartFromEachOtherAndFromTheCuts) {
  const TDesignState state = DesignFor(GetParam().texts);
  ASSERT_EQ(state.results.L3 < 0, GetParam().l3_negative);
  QTemporaryDir dir;
  const QString dxf_path = dir.filePath("patterns.dxf");
  const QString svg_path = dir.filePath("patterns.svg");
  WriteDxf(BuildChamberModel(state, {}), dxf_path);
  WriteSvg(BuildChamberModel(state, {}), svg_path);
  const TDxfContents dxf = ReadDxf(dxf_path.toStdString());
  ASSERT_TRUE(dxf.read);
  const auto [width, height] = SvgCuttingSheet(svg_path);
  const std::vector<std::pair<double, double>> cuts = CutPoints(dxf);
  const std::vector<std::pair<double, double>> marks = MarkPoints(dxf);
  ASSERT_FALSE(marks.empty());
  for (const auto& [x, y] : cuts) ASSERT_TRUE(x >= 0 && x <= width && y >= 0 && y <= height);

  std::vector<TArea> areas;
  std::string reading;  // the texts in file order, one space between
  for (const TDxfLabel& t : dxf.texts) {
    SCOPED_TRACE(t.text);
    reading += (reading.empty() ? "" : " ") + t.text;
    EXPECT_EQ(t.layer, kDxfTextLayer);
    // Left end of the baseline, upright, unstretched: the measure above holds.
    EXPECT_EQ(t.h_justification, 0);
    EXPECT_EQ(t.v_justification, 0);
    EXPECT_EQ(t.angle, 0);
    EXPECT_EQ(t.x_scale, 1);
    EXPECT_GE(t.height, GetParam().smallest_text);
    const TArea area = TextArea(t);
    EXPECT_TRUE(area.x0 >= 0 && area.y0 >= 0 && area.x1 <= width && area.y1 <= height)
        << area.x0 << ' ' << area.y0 << ' ' << area.x1 << ' ' << area.y1 << " on " << width << " x " << height;
    for (const TArea& other : areas) EXPECT_FALSE(Overlap(area, other)) << "overlaps a text before it";
    const auto crossing =
        std::find_if(cuts.begin(), cuts.end(), [&](const auto& p) { return area.Holds(p.first, p.second); });
    EXPECT_EQ(crossing, cuts.end()) << "a cut runs through it at " << crossing->first << ", " << crossing->second;
    const auto marked =
        std::find_if(marks.begin(), marks.end(), [&](const auto& p) { return area.Holds(p.first, p.second); });
    EXPECT_EQ(marked, marks.end()) << "a mark runs through it at " << marked->first << ", " << marked->second;
    areas.push_back(area);
  }
  // A label set in several lines reads as one.
  EXPECT_NE(reading.find(Radii(state.results.diffuzor)), std::string::npos) << reading;
  EXPECT_NE(reading.find(Radii(state.results.konfuzor)), std::string::npos) << reading;
  // Each part's label, its name in the DXF's \U+ escapes.
  const std::vector<std::string> parts{"Header", "Diff\\U+00FAzor", "Belly", "Konf\\U+00FAzor", "Tailpipe"};
  for (const std::string& part : parts) {
    const bool drawn = part != "Belly" || !GetParam().l3_negative;
    EXPECT_EQ(reading.find("Zelvanor design " + part + " ID ") != std::string::npos, drawn) << part;
  }
  const std::string warning = "L3 is negative (" + Tenth(state.results.L3) +
                              " mm): the two cones overlap, and this chamber cannot be built as calculated.";
  EXPECT_EQ(reading.find(warning) != std::string::npos, GetParam().l3_negative) << reading;
  // The corners are the ends of the outline's lines; no point for a CAM
  // program to drill.
  EXPECT_TRUE(dxf.points.empty());
}

INSTANTIATE_TEST_SUITE_P(Designs, DxfLabels, testing::ValuesIn(kDxfDesigns), DxfDesignName);

}  // namespace
