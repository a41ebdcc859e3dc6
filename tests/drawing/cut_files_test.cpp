// The SVG sheet and the DXF file read back with parsers: their arcs carry
// each exact pattern's radii and angles in millimetres, as the closed forms
// give them from the inputs.

#include <gtest/gtest.h>

#include <QFile>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

#include "drawing/write_dxf.h"
#include "drawing/write_svg.h"
#include "report/read_report.h"
#include "report/write_report.h"
#include "tests/support/dxf_contents.h"
#include "tests/support/closed_form_design.h"
#include "tests/support/design_for.h"
#include "tests/support/string_output.h"
#include "tests/support/units.h"

using namespace zelvanor;

namespace {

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

// Degrees counter-clockwise from `from` to `to`, in (0, 360].
double SweepBetween(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d <= 0) d += 360;
  return d;
}

// --- SVG -----------------------------------------------------------------

// One edge of a path: straight, or an SVG arc of radius r.
struct TSvgEdge {
  QPointF from, to;
  double radius = 0;      // 0 for a line
  bool positive = false;  // the SVG's sweep flag
};

struct TSvg {
  QString width, height;
  QRectF view_box;
  std::map<QString, int> groups;            // id -> elements in it
  std::vector<std::vector<TSvgEdge>> cuts;  // the paths of the group CUT
  bool closed = true;                       // every cut path ends with Z
};

std::vector<double> Numbers(const QString& text) {
  std::vector<double> out;
  static const QRegularExpression number(QStringLiteral("-?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
  for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured(0).toDouble());
  return out;
}

// M x y, then L x y and A r r 0 large sweep x y, then Z.
std::vector<TSvgEdge> PathEdges(const QString& d, bool& closed) {
  const QStringList tokens = d.split(' ', Qt::SkipEmptyParts);
  std::vector<TSvgEdge> edges;
  QPointF at, start;
  closed = false;
  for (qsizetype i = 0; i < tokens.size();) {
    const QString command = tokens[i++];
    const auto number = [&] { return tokens.at(i++).toDouble(); };
    // Arguments are evaluated in no set order: one coordinate at a time.
    const auto point = [&] {
      const double x = number();
      return QPointF(x, number());
    };
    if (command == "M") {
      at = start = point();
    } else if (command == "L") {
      const QPointF to = point();
      edges.push_back({at, to, 0, false});
      at = to;
    } else if (command == "A") {
      const double r = number();
      number();  // the second radius
      number();  // the turn
      const bool large = number() != 0;
      EXPECT_FALSE(large);
      const bool positive = number() != 0;
      const QPointF to = point();
      edges.push_back({at, to, r, positive});
      at = to;
    } else if (command == "Z") {
      if (at != start) edges.push_back({at, start, 0, false});
      closed = i == tokens.size();
    } else {
      ADD_FAILURE() << "unexpected path command " << command.toStdString();
      break;
    }
  }
  return edges;
}

TSvg ReadSvg(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  TSvg svg;
  std::vector<QString> groups;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    EXPECT_FALSE(a.hasAttribute("transform"));
    if (!groups.empty()) ++svg.groups[groups.back()];
    if (xml.name() == QLatin1String("svg")) {
      svg.width = a.value("width").toString();
      svg.height = a.value("height").toString();
      const std::vector<double> box = Numbers(a.value("viewBox").toString());
      svg.view_box = QRectF(box.at(0), box.at(1), box.at(2), box.at(3));
    } else if (xml.name() == QLatin1String("g")) {
      groups.push_back(a.value("id").toString());
      svg.groups.emplace(groups.back(), 0);
    } else if (xml.name() == QLatin1String("path") && !groups.empty() && groups.back() == "CUT") {
      bool closed = false;
      svg.cuts.push_back(PathEdges(a.value("d").toString(), closed));
      svg.closed = svg.closed && closed;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The centre of an SVG arc, on a sheet whose y runs down: a positive sweep
// turns clockwise as seen, with the centre on the right of the chord.
QPointF ArcCentre(const TSvgEdge& e) {
  const QPointF chord = e.to - e.from;
  const double length = Distance(e.from, e.to);
  const double along = std::sqrt(std::max(0.0, e.radius * e.radius - length * length / 4));
  const QPointF right(-chord.y() / length, chord.x() / length);  // y down
  return (e.from + e.to) / 2 + (e.positive ? 1 : -1) * along * right;
}

// The angle of a point seen from the centre, in degrees, on a sheet whose y runs down.
double AngleOnCuttingSheet(QPointF centre, QPointF p) {
  return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) / kDegree;
}

class SvgSheet : public testing::TestWithParam<TCutCase> {};

TEST_P(SvgSheet, ArcsCarryThePatternsInMillimetres) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TClosedFormDesign exact = ClosedFormDesign(state.inputs);
  QTemporaryDir dir;
  const QString path = dir.filePath("patterns.svg");
  WriteSvg(BuildChamberModel(state, {}), path);
  const TSvg svg = ReadSvg(path);

  // One user unit is one millimetre: the size in mm equals the view box.
  ASSERT_TRUE(svg.width.endsWith("mm") && svg.height.endsWith("mm"));
  EXPECT_DOUBLE_EQ(svg.width.chopped(2).toDouble(), svg.view_box.width());
  EXPECT_DOUBLE_EQ(svg.height.chopped(2).toDouble(), svg.view_box.height());
  EXPECT_EQ(svg.view_box.topLeft(), QPointF(0, 0));
  for (const char* group : {"CUT", "ETCH", "TEXT"}) EXPECT_EQ(svg.groups.count(group), 1u) << group;
  EXPECT_TRUE(svg.closed);

  // The cones are the cut paths with arcs, the diffuser first.
  std::vector<const std::vector<TSvgEdge>*> cones;
  for (const auto& edges : svg.cuts) {
    if (std::any_of(edges.begin(), edges.end(), [](const TSvgEdge& e) { return e.radius > 0; }))
      cones.push_back(&edges);
  }
  ASSERT_EQ(cones.size(), 2u);
  // The SVG writes the shortest text of each double.
  constexpr double kExact = 1e-9;
  for (const auto& [edges, truth] :
       {std::tuple{cones[0], &exact.diffuzor}, std::tuple{cones[1], &exact.konfuzor}}) {
    const double a = Mm(truth->outer), b = Mm(truth->inner);
    SCOPED_TRACE("a = " + std::to_string(a));
    std::vector<const TSvgEdge*> outer, inner, lines;
    for (const TSvgEdge& e : *edges) {
      if (e.radius == 0) {
        lines.push_back(&e);
      } else {
        (std::abs(e.radius - a) < kExact ? outer : inner).push_back(&e);
      }
    }
    ASSERT_FALSE(outer.empty());
    ASSERT_FALSE(inner.empty());
    const QPointF apex = ArcCentre(*outer.front());
    for (const TSvgEdge* e : outer) EXPECT_LT(Distance(ArcCentre(*e), apex), 1e-6);
    for (const TSvgEdge* e : inner) {
      EXPECT_NEAR(e->radius, b, kExact);
      EXPECT_LT(Distance(ArcCentre(*e), apex), 1e-6);
    }
    // The first edge runs along +x of the pattern, from the inner arc to
    // the outer: the sheet keeps the pattern's own frame.
    const bool first_edge = std::any_of(lines.begin(), lines.end(), [&](const TSvgEdge* l) {
      return Distance(l->from, apex + QPointF(b, 0)) < 1e-6 && Distance(l->to, apex + QPointF(a, 0)) < 1e-6;
    });
    EXPECT_TRUE(first_edge);
    // The outer arc, counter-clockwise from the first edge, through the sector angle.
    double sweep = 0;
    for (const TSvgEdge* e : outer) {
      EXPECT_FALSE(e->positive);
      double piece = AngleOnCuttingSheet(apex, e->to) - AngleOnCuttingSheet(apex, e->from);
      if (piece <= 0) piece += 360;
      sweep += piece;
    }
    EXPECT_NEAR(AngleOnCuttingSheet(apex, outer.front()->from), 0, 1e-6);
    EXPECT_NEAR(sweep, Mm(truth->t), 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, SvgSheet, testing::ValuesIn(kCutCases), Name);

// --- DXF -----------------------------------------------------------------

struct TDxfPattern {
  std::vector<TDxfArc> arcs;
  const TDxfArc* outer = nullptr;
  const TDxfArc* inner = nullptr;
  std::vector<TDxfLine> lines;
};

// The cones are the cut outlines with arcs, the diffuser first.
std::vector<TDxfPattern> Cones(const TDxfContents& dxf) {
  std::vector<TDxfPattern> cones;
  for (const TDxfPolyline* polyline : PolylinesOn(dxf, kDxfCutLayer)) {
    TDxfPattern p{PolylineArcs(*polyline), nullptr, nullptr, PolylineLines(*polyline)};
    if (p.arcs.empty()) continue;
    cones.push_back(std::move(p));
  }
  for (TDxfPattern& p : cones) {
    std::sort(p.arcs.begin(), p.arcs.end(), [](const TDxfArc& x, const TDxfArc& y) { return x.radius > y.radius; });
    if (p.arcs.size() == 2) {
      p.outer = &p.arcs[0];
      p.inner = &p.arcs[1];
    }
  }
  return cones;
}

class DxfFile : public testing::TestWithParam<TCutCase> {};

TEST_P(DxfFile, ArcsCarryThePatternsInMillimetres) {
  const TDesignState state = DesignFor(GetParam().texts);
  const TClosedFormDesign exact = ClosedFormDesign(state.inputs);
  QTemporaryDir dir;
  const std::string path = dir.filePath("patterns.dxf").toStdString();
  WriteDxf(BuildChamberModel(state, {}), QString::fromStdString(path));
  const TDxfContents dxf = ReadDxf(path);
  ASSERT_TRUE(dxf.read);
  EXPECT_EQ(dxf.insunits, 4);  // millimetres
  EXPECT_TRUE(dxf.arcs.empty());
  const std::vector<TDxfPattern> cones = Cones(dxf);
  ASSERT_EQ(cones.size(), 2u);

  for (const auto& [name, p, shown, truth] :
       {std::tuple{"diffuser", &cones[0], &state.results.diffuzor, &exact.diffuzor},
        std::tuple{"konfuzor", &cones[1], &state.results.konfuzor, &exact.konfuzor}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(p->outer && p->inner);
    EXPECT_NEAR(p->outer->radius, Mm(truth->outer), 1e-9 * Mm(truth->outer));
    EXPECT_NEAR(p->inner->radius, Mm(truth->inner), 1e-9 * Mm(truth->outer));
    EXPECT_NEAR(p->outer->cx, p->inner->cx, 1e-9);
    EXPECT_NEAR(p->outer->cy, p->inner->cy, 1e-9);
    for (const TDxfArc* arc : {p->outer, p->inner}) {
      EXPECT_NEAR(std::remainder(arc->angle1, 360.0), 0, 1e-9);
      EXPECT_NEAR(SweepBetween(arc->angle1, arc->angle2), Mm(truth->t), 1e-9);
    }
    // The far end of the outer arc is (c, e) from the apex, to the shown tenth.
    const double end = p->outer->angle2 * kDegree;
    EXPECT_NEAR(p->outer->radius * std::cos(end), Mm(shown->c), 0.1);
    EXPECT_NEAR(p->outer->radius * std::sin(end), Mm(shown->e), 0.1);
    // The straight edges run from the inner arc to the outer, one way or
    // the other round the outline.
    ASSERT_EQ(p->lines.size(), 2u);
    const double cx = p->outer->cx, cy = p->outer->cy;
    for (const double angle : {0.0, p->outer->angle2}) {
      const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
      const auto near = [](double x, double y, double px, double py) { return std::hypot(x - px, y - py) < 1e-6; };
      const double ix = cx + p->inner->radius * c, iy = cy + p->inner->radius * s;
      const double ox = cx + p->outer->radius * c, oy = cy + p->outer->radius * s;
      const bool found = std::any_of(p->lines.begin(), p->lines.end(), [&](const TDxfLine& l) {
        return (near(l.x1, l.y1, ix, iy) && near(l.x2, l.y2, ox, oy)) ||
               (near(l.x1, l.y1, ox, oy) && near(l.x2, l.y2, ix, iy));
      });
      EXPECT_TRUE(found) << "edge at " << angle;
    }
  }
  // The two patterns do not overlap on the sheet.
  EXPECT_GT(std::hypot(cones[0].outer->cx - cones[1].outer->cx, cones[0].outer->cy - cones[1].outer->cy), 0);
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
  WriteDxf(BuildChamberModel(direct, {}), QString::fromStdString(a));
  WriteDxf(BuildChamberModel(from_report, {}), QString::fromStdString(b));
  const TDxfContents da = ReadDxf(a);
  const TDxfContents db = ReadDxf(b);
  // Every corner of every part moves by no more than 0.1 mm.
  ASSERT_EQ(da.polylines.size(), db.polylines.size());
  for (std::size_t i = 0; i < da.polylines.size(); ++i) {
    const std::vector<TDxfVertex>& va = da.polylines[i].vertices;
    const std::vector<TDxfVertex>& vb = db.polylines[i].vertices;
    EXPECT_EQ(da.polylines[i].layer, db.polylines[i].layer);
    ASSERT_EQ(va.size(), vb.size());
    for (std::size_t j = 0; j < va.size(); ++j) EXPECT_LE(std::hypot(va[j].x - vb[j].x, va[j].y - vb[j].y), 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ReportToDrawing, testing::ValuesIn(kCutCases), Name);

}  // namespace
