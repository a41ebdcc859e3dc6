// The SVG sheet and the DXF file read back with parsers: their arcs carry
// each pattern's radii and angles in millimetres.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>
#include <numbers>

#include "drawing/ink_colors.h"
#include "drawing/write_dxf.h"
#include "drawing/write_svg.h"
#include "report/read_report.h"
#include "report/write_report.h"
#include "tests/drawing/dxf_contents.h"
#include "tests/drawing/exact_patterns.h"
#include "tests/support/design_for.h"
#include "tests/support/string_output.h"

using namespace zelvanor;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

struct TCutCase {
  const char* name;
  TTexts texts;
};

void PrintTo(const TCutCase& c, std::ostream* os) { *os << c.name; }

const TCutCase kCutCases[] = {
    {"Default", {}},
    {"Konfuzor30", {{"ksz", "30"}}},
    {"Konfuzor60", {{"ksz", "60"}}},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}},
    {"Diffuser01", {{"dsz", "0,1"}}},
};

std::string Name(const testing::TestParamInfo<TCutCase>& info) { return info.param.name; }

double Mm(long double v) { return static_cast<double>(v); }

// Degrees counter-clockwise from `from` to `to`, in (0, 360].
double SweepBetween(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d <= 0) d += 360;
  return d;
}

// --- SVG -----------------------------------------------------------------

struct TSvgArc {
  QString stroke;
  std::vector<QPointF> points;   // ends of the cubic pieces, first to last
  std::vector<QPointF> middles;  // each piece evaluated half way
};

struct TSvgLine {
  QString stroke;
  QPointF from, to;
};

struct TSvg {
  QString width, height;
  QRectF view_box;
  std::vector<TSvgArc> arcs;
  std::vector<TSvgLine> lines;
};

std::vector<double> Numbers(const QString& text) {
  std::vector<double> out;
  static const QRegularExpression number(QStringLiteral("-?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
  for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured(0).toDouble());
  return out;
}

QTransform Matrix(const QString& attribute) {
  if (!attribute.startsWith(QLatin1String("matrix("))) return {};
  const std::vector<double> m = Numbers(attribute);
  return QTransform(m.at(0), m.at(1), m.at(2), m.at(3), m.at(4), m.at(5));
}

QPointF Cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

TSvg ReadSvg(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  TSvg svg;
  std::vector<std::pair<QString, QTransform>> groups{{QString(), QTransform()}};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QString stroke = a.hasAttribute("stroke") ? a.value("stroke").toString() : groups.back().first;
    const QTransform transform = Matrix(a.value("transform").toString()) * groups.back().second;
    if (xml.name() == QLatin1String("svg")) {
      svg.width = a.value("width").toString();
      svg.height = a.value("height").toString();
      const std::vector<double> box = Numbers(a.value("viewBox").toString());
      svg.view_box = QRectF(box.at(0), box.at(1), box.at(2), box.at(3));
    } else if (xml.name() == QLatin1String("g")) {
      groups.push_back({stroke, transform});
    } else if (xml.name() == QLatin1String("polyline")) {
      const std::vector<double> p = Numbers(a.value("points").toString());
      if (p.size() == 4)
        svg.lines.push_back({stroke, transform.map(QPointF(p[0], p[1])), transform.map(QPointF(p[2], p[3]))});
    } else if (xml.name() == QLatin1String("path")) {
      // An arc is one move followed by cubic pieces only.
      const QString d = a.value("d").toString();
      static const QRegularExpression commands(QStringLiteral("[A-Za-z]"));
      QString letters;
      for (auto it = commands.globalMatch(d); it.hasNext();) letters += it.next().captured(0);
      if (!QRegularExpression(QStringLiteral("^MC+$")).match(letters).hasMatch()) continue;
      const std::vector<double> n = Numbers(d);
      std::vector<QPointF> p;
      for (std::size_t i = 0; i + 1 < n.size(); i += 2) p.push_back(transform.map(QPointF(n[i], n[i + 1])));
      TSvgArc arc{stroke, {p[0]}, {}};
      for (std::size_t i = 1; i + 2 < p.size(); i += 3) {
        arc.points.push_back(p[i + 2]);
        arc.middles.push_back(Cubic(p[i - 1], p[i], p[i + 1], p[i + 2], 0.5));
      }
      svg.arcs.push_back(arc);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

QPointF CircleThrough(QPointF a, QPointF b, QPointF c) {
  const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
  const double a2 = a.x() * a.x() + a.y() * a.y();
  const double b2 = b.x() * b.x() + b.y() * b.y();
  const double c2 = c.x() * c.x() + c.y() * c.y();
  return {(a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
          (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d};
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The angle of a point seen from the centre, in degrees, on a sheet whose y runs down.
double AngleOnSheet(QPointF centre, QPointF p) {
  return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) / kDegree;
}

class SvgSheet : public testing::TestWithParam<TCutCase> {};

TEST_P(SvgSheet, ArcsCarryThePatternsInMillimetres) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TExactPatterns exact = ExactPatterns(state.inputs);
  QTemporaryDir dir;
  const QString path = dir.filePath("patterns.svg");
  WriteSvg(state, path);
  const TSvg svg = ReadSvg(path);

  // One user unit is one millimetre: the size in mm equals the view box.
  ASSERT_TRUE(svg.width.endsWith("mm") && svg.height.endsWith("mm"));
  EXPECT_DOUBLE_EQ(svg.width.chopped(2).toDouble(), svg.view_box.width());
  EXPECT_DOUBLE_EQ(svg.height.chopped(2).toDouble(), svg.view_box.height());
  EXPECT_EQ(svg.view_box.topLeft(), QPointF(0, 0));

  // The SVG writer keeps six significant digits: a thousandth of a
  // millimetre on a sheet below a metre, a tenth on the 13 m sliver's.
  const double extent = std::max(svg.view_box.width(), svg.view_box.height());
  const double precision = std::max(0.001, 5e-6 * extent);
  ASSERT_EQ(svg.arcs.size(), 4u);
  const auto find_line = [&](const QColor& color, QPointF near) -> const TSvgLine* {
    const TSvgLine* best = nullptr;
    for (const TSvgLine& l : svg.lines) {
      if (l.stroke.compare(color.name(), Qt::CaseInsensitive) != 0) continue;
      if (!best || Distance(l.to, near) < Distance(best->to, near)) best = &l;
    }
    return best;
  };

  for (const auto& [shown, truth] :
       {std::pair{&state.results.diffuzor, &exact.diffuzor}, std::pair{&state.results.konfuzor, &exact.konfuzor}}) {
    const double a = Mm(shown->a), b = Mm(shown->b), t = Mm(shown->t);
    SCOPED_TRACE("a = " + std::to_string(a));
    // Each pattern's outer arc starts where its first edge ends.
    const TSvgLine* first = nullptr;
    const TSvgArc* outer = nullptr;
    for (const TSvgArc& arc : svg.arcs) {
      if (arc.stroke.compare(InkColor(TInk::OuterArc).name(), Qt::CaseInsensitive) != 0) continue;
      const TSvgLine* edge = find_line(InkColor(TInk::FirstEdge), arc.points.front());
      if (edge && std::abs(Distance(edge->from, edge->to) - (a - b)) < 10 * precision + 1e-9 &&
          Distance(edge->to, arc.points.front()) < 10 * precision) {
        first = edge;
        outer = &arc;
      }
    }
    ASSERT_TRUE(first && outer);
    // The first edge runs along +x of the pattern: the sheet keeps the
    // pattern's own frame.
    EXPECT_NEAR(first->from.y(), first->to.y(), precision);
    EXPECT_GT(first->to.x(), first->from.x());
    const TSvgLine* second = find_line(InkColor(TInk::SecondEdge), outer->points.back());
    ASSERT_TRUE(second);
    EXPECT_LE(Distance(second->to, outer->points.back()), 10 * precision);
    EXPECT_NEAR(Distance(second->from, second->to), a - b, 10 * precision);

    // Where the apex is well defined, the arcs' radii and angles about it.
    if (t < 10) continue;
    const bool edges_cross_well = std::abs(std::sin(t * kDegree)) >= 0.25;
    QPointF apex;
    if (edges_cross_well) {
      // The second edge produced back to the first edge's line.
      const QPointF d = second->to - second->from;
      const double k = (first->from.y() - second->from.y()) / d.y();
      apex = second->from + k * d;
      apex.setY(first->from.y());
    } else {
      const auto& p = outer->points;
      apex = CircleThrough(p.front(), p[p.size() / 3], p[2 * p.size() / 3]);
    }
    for (const QPointF& p : outer->points) EXPECT_NEAR(Distance(apex, p), a, 0.02 + 20 * precision);
    for (const QPointF& p : outer->middles) EXPECT_NEAR(Distance(apex, p), a, 0.02 + 20 * precision);
    const TSvgArc* inner = nullptr;
    for (const TSvgArc& arc : svg.arcs) {
      if (arc.stroke.compare(InkColor(TInk::InnerArc).name(), Qt::CaseInsensitive) == 0 &&
          Distance(arc.points.front(), first->from) < 10 * precision) {
        inner = &arc;
      }
    }
    ASSERT_TRUE(inner);
    EXPECT_NEAR(Distance(apex, inner->points.front()), b, 0.02 + 20 * precision);
    EXPECT_NEAR(AngleOnSheet(apex, outer->points.front()), 0, 0.01);
    EXPECT_NEAR(SweepBetween(AngleOnSheet(apex, outer->points.front()), AngleOnSheet(apex, outer->points.back())),
                Mm(truth->t), 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, SvgSheet, testing::ValuesIn(kCutCases), Name);

// --- DXF -----------------------------------------------------------------

struct TDxfPattern {
  const TDxfArc* outer = nullptr;
  const TDxfArc* inner = nullptr;
  std::vector<const TDxfLine*> lines;
};

TDxfPattern OnLayer(const TDxfContents& dxf, const std::string& layer) {
  TDxfPattern p;
  std::vector<const TDxfArc*> arcs;
  for (const TDxfArc& arc : dxf.arcs) {
    if (arc.layer == layer) arcs.push_back(&arc);
  }
  std::sort(arcs.begin(), arcs.end(), [](const TDxfArc* x, const TDxfArc* y) { return x->radius > y->radius; });
  if (arcs.size() == 2) {
    p.outer = arcs[0];
    p.inner = arcs[1];
  }
  for (const TDxfLine& line : dxf.lines) {
    if (line.layer == layer) p.lines.push_back(&line);
  }
  return p;
}

class DxfFile : public testing::TestWithParam<TCutCase> {};

TEST_P(DxfFile, ArcsCarryThePatternsInMillimetres) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TExactPatterns exact = ExactPatterns(state.inputs);
  QTemporaryDir dir;
  const std::string path = dir.filePath("patterns.dxf").toStdString();
  WriteDxf(state, QString::fromStdString(path));
  const TDxfContents dxf = ReadDxf(path);
  ASSERT_TRUE(dxf.read);
  EXPECT_EQ(dxf.insunits, 4);  // millimetres
  EXPECT_EQ(dxf.arcs.size(), 4u);

  for (const auto& [layer, shown, truth] : {std::tuple{kDxfDiffuzorLayer, &state.results.diffuzor, &exact.diffuzor},
                                            std::tuple{kDxfKonfuzorLayer, &state.results.konfuzor, &exact.konfuzor}}) {
    SCOPED_TRACE(layer);
    const TDxfPattern p = OnLayer(dxf, layer);
    ASSERT_TRUE(p.outer && p.inner);
    EXPECT_NEAR(p.outer->radius, Mm(shown->a), 1e-9);
    EXPECT_NEAR(p.inner->radius, Mm(shown->b), 1e-9);
    EXPECT_NEAR(p.outer->cx, p.inner->cx, 1e-9);
    EXPECT_NEAR(p.outer->cy, p.inner->cy, 1e-9);
    for (const TDxfArc* arc : {p.outer, p.inner}) {
      EXPECT_NEAR(arc->angle1, 0, 1e-9);
      EXPECT_NEAR(SweepBetween(arc->angle1, arc->angle2), Mm(truth->t), 0.05);
    }
    // The far end of the outer arc is (c, e) from the apex, to the shown tenth.
    const double end = p.outer->angle2 * kDegree;
    EXPECT_NEAR(p.outer->radius * std::cos(end), Mm(shown->c), 0.1);
    EXPECT_NEAR(p.outer->radius * std::sin(end), Mm(shown->e), 0.1);
    ASSERT_EQ(p.lines.size(), 2u);
    const double cx = p.outer->cx, cy = p.outer->cy;
    for (const double angle : {0.0, p.outer->angle2}) {
      const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
      const bool found = std::any_of(p.lines.begin(), p.lines.end(), [&](const TDxfLine* l) {
        return std::hypot(l->x1 - (cx + p.inner->radius * c), l->y1 - (cy + p.inner->radius * s)) < 1e-6 &&
               std::hypot(l->x2 - (cx + p.outer->radius * c), l->y2 - (cy + p.outer->radius * s)) < 1e-6;
      });
      EXPECT_TRUE(found) << "edge at " << angle;
    }
  }
  // The two patterns do not overlap on the sheet.
  const TDxfPattern d = OnLayer(dxf, kDxfDiffuzorLayer);
  const TDxfPattern k = OnLayer(dxf, kDxfKonfuzorLayer);
  EXPECT_GT(std::hypot(d.outer->cx - k.outer->cx, d.outer->cy - k.outer->cy), 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, DxfFile, testing::ValuesIn(kCutCases), Name);

// --- Round trip ----------------------------------------------------------

class ReportToDrawing : public testing::TestWithParam<TCutCase> {};

// Saving a design and drawing from the saved report gives the patterns of
// drawing it straight away.
TEST_P(ReportToDrawing, SamePatternsAsCalculatingDirectly) {
  const TDesignState direct = DesignFor(GetParam().texts);
  TStringOutput saved;
  WriteReport(saved, direct.inputs, direct.results);
  const TDesignState from_report = ReadReport(saved.text);
  QTemporaryDir dir;
  const std::string a = dir.filePath("direct.dxf").toStdString();
  const std::string b = dir.filePath("from_report.dxf").toStdString();
  WriteDxf(direct, QString::fromStdString(a));
  WriteDxf(from_report, QString::fromStdString(b));
  const TDxfContents da = ReadDxf(a);
  const TDxfContents db = ReadDxf(b);
  ASSERT_EQ(da.arcs.size(), db.arcs.size());
  for (std::size_t i = 0; i < da.arcs.size(); ++i) {
    EXPECT_EQ(da.arcs[i].layer, db.arcs[i].layer);
    EXPECT_NEAR(da.arcs[i].radius, db.arcs[i].radius, 0.1);
    EXPECT_NEAR(da.arcs[i].cx, db.arcs[i].cx, 0.1);
    EXPECT_NEAR(da.arcs[i].cy, db.arcs[i].cy, 0.1);
    // The far end of the arc moves by no more than 0.1 mm.
    EXPECT_LE(std::abs(da.arcs[i].angle2 - db.arcs[i].angle2) * kDegree * da.arcs[i].radius, 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ReportToDrawing, testing::ValuesIn(kCutCases), Name);

}  // namespace
