// The plot of a sweep as other readers see its files: the SVG through an
// XML reader, the PDF through poppler, the PNG through Qt's image reader.
// Where the shading stands is worked out from the sweep's own CSV lines,
// and where the curves stand from the closed form of Lr, against the tick
// labels of the file.

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;

namespace {

const std::vector<std::string> kLengthLabels = {"L1 (el1)", "L2 (el2)", "L3 (el3)", "L4 (el4)",
                                                "L5 (el5)", "L (el)",   "Lr (er)"};
constexpr const char* kBellyLegend = "Negative belly length (L3 < 0)";
constexpr const char* kNoResultLegend = "No valid result (message or fault)";

enum class TKind { Valid, Belly, NoResult };

struct TPoint {
  double ford;
  TKind kind;
};

// The points of the sweep from its CSV lines: the value of ford, and
// whether the line is valid, valid with a negative belly, or neither.
std::vector<TPoint> Points(const std::string& csv) {
  std::vector<TPoint> points;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> values(1);
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        values.emplace_back();
      } else {
        values.back() += c;
      }
    }
    // line, status, messages, error, warning, ford, ...
    const TKind kind = values[1] != "valid" ? TKind::NoResult : values[4] == "true" ? TKind::Belly : TKind::Valid;
    points.push_back({std::stod(values[5]), kind});
  }
  return points;
}

// Where a point's kind changes, halfway between the two points.
struct TEdge {
  double ford;
  TKind left;
  TKind right;
};

std::vector<TEdge> Edges(const std::vector<TPoint>& points) {
  std::vector<TEdge> edges;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].kind != points[i - 1].kind) {
      edges.push_back({(points[i - 1].ford + points[i].ford) / 2, points[i - 1].kind, points[i].kind});
    }
  }
  return edges;
}

// A pixel's meaning: white paper, a grey grid line (lighter than the grey
// shading), the grey of no result, the warm shading of a negative belly.
std::optional<TKind> KindOf(QColor color) {
  const int r = color.red();
  const int g = color.green();
  const int b = color.blue();
  if (r == 255 && g == 255 && b == 255) return TKind::Valid;
  if (r == g && g == b && r < 230) return TKind::NoResult;
  if (b < r - 40 && g < r) return TKind::Belly;
  return std::nullopt;
}

double Lr(double ford) { return 540.0 * 142 / (12 * ford) * 1000; }

// The SVG's polylines and texts with the stroke each was drawn in.
struct TSvgPolyline {
  QString stroke;
  std::vector<QPointF> points;
};

struct TSvgText {
  QString text;
  QPointF at;
};

struct TSvg {
  QString view_box;
  QString width;
  QString height;
  std::vector<TSvgPolyline> polylines;
  std::vector<TSvgText> texts;
};

TSvg ReadSvg(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  TSvg svg;
  std::vector<QString> strokes{QString()};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) strokes.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("svg")) {
      svg.view_box = a.value("viewBox").toString();
      svg.width = a.value("width").toString();
      svg.height = a.value("height").toString();
    }
    if (xml.name() == QLatin1String("g")) {
      strokes.push_back(a.hasAttribute("stroke") ? a.value("stroke").toString() : strokes.back());
    } else if (xml.name() == QLatin1String("polyline")) {
      TSvgPolyline polyline{strokes.back(), {}};
      for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
        polyline.points.emplace_back(pair.section(',', 0, 0).toDouble(), pair.section(',', 1, 1).toDouble());
      }
      svg.polylines.push_back(polyline);
    } else if (xml.name() == QLatin1String("text")) {
      const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
      svg.texts.push_back({xml.readElementText().trimmed(), at});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

const TSvgText* TextOf(const TSvg& svg, const QString& text) {
  for (const TSvgText& t : svg.texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

// The height of the short level line just right of a tick label: its tick
// mark on the axis.
double TickMarkBeside(const TSvg& svg, const QString& label) {
  const TSvgText* text = TextOf(svg, label);
  EXPECT_NE(text, nullptr) << label.toStdString();
  if (!text) return 0;
  double best = INFINITY;
  for (const TSvgPolyline& line : svg.polylines) {
    if (line.points.size() != 2 || line.points[0].y() != line.points[1].y()) continue;
    const double left = std::min(line.points[0].x(), line.points[1].x());
    const double length = std::fabs(line.points[1].x() - line.points[0].x());
    const double rise = std::fabs(line.points[0].y() - text->at.y());
    if (left > text->at.x() && left - text->at.x() < 60 && length < 20 && rise < 20 &&
        rise < std::fabs(best - text->at.y())) {
      best = line.points[0].y();
    }
  }
  EXPECT_TRUE(std::isfinite(best)) << "no tick mark beside " << label.toStdString();
  return best;
}

TEST(SweepPlot, SvgHasALegendAndOneCurvePerValueWhereLrLies) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.svg");
  const TProcessResult run =
      Cli({"--separator", ".", "--sweep", "ford=5000:20000:250", "--plot", path, "--plot-size", "1000x700"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const TSvg svg = ReadSvg(QString::fromStdString(path));
  EXPECT_EQ(svg.view_box, "0 0 1000 700");
  // As wide and high as asked, in the CSS pixels of 1/96 inch.
  const auto css_pixels = [](const QString& mm) { return mm.chopped(2).toDouble() / 25.4 * 96; };
  EXPECT_TRUE(svg.width.endsWith("mm") && svg.height.endsWith("mm"));
  EXPECT_NEAR(css_pixels(svg.width), 1000, 0.01);
  EXPECT_NEAR(css_pixels(svg.height), 700, 0.01);
  for (const std::string& label : kLengthLabels)
    EXPECT_NE(TextOf(svg, QString::fromStdString(label)), nullptr) << label;
  EXPECT_NE(TextOf(svg, kBellyLegend), nullptr);
  EXPECT_EQ(TextOf(svg, kNoResultLegend), nullptr) << "every design of this sweep has results";
  EXPECT_NE(TextOf(svg, "Engine speed ford (1/min)"), nullptr);
  EXPECT_NE(TextOf(svg, "Length (mm)"), nullptr);

  // A curve has a vertex per design; lines and legend swatches have two.
  std::map<QString, const TSvgPolyline*> curves;
  for (const TSvgPolyline& polyline : svg.polylines) {
    if (polyline.points.size() <= 2) continue;
    EXPECT_EQ(polyline.points.size(), 61u);
    EXPECT_EQ(curves.count(polyline.stroke), 0u) << "two curves in " << polyline.stroke.toStdString();
    curves[polyline.stroke] = &polyline;
  }
  ASSERT_EQ(curves.size(), kLengthLabels.size());

  // Lr's curve is the one in the colour of the swatch beside its label.
  const TSvgText* label = TextOf(svg, "Lr (er)");
  ASSERT_NE(label, nullptr);
  const TSvgPolyline* lr = nullptr;
  for (const TSvgPolyline& swatch : svg.polylines) {
    if (swatch.points.size() == 2 && swatch.points[0].y() == swatch.points[1].y() &&
        std::fabs(swatch.points[0].y() - label->at.y()) < 15 && swatch.points[1].x() < label->at.x() &&
        label->at.x() - swatch.points[1].x() < 30 && curves.count(swatch.stroke)) {
      lr = curves[swatch.stroke];
    }
  }
  ASSERT_NE(lr, nullptr);
  // The tick marks beside the labels 0 and 1000 stand at those values.
  const double zero = TickMarkBeside(svg, "0");
  const double thousand = TickMarkBeside(svg, "1000");
  const double per_mm = (zero - thousand) / 1000;
  ASSERT_GT(per_mm, 0);
  const double step = lr->points[1].x() - lr->points[0].x();
  for (std::size_t i = 0; i < lr->points.size(); ++i) {
    const double ford = 5000 + 250.0 * static_cast<double>(i);
    SCOPED_TRACE(ford);
    // The file keeps three decimals of a pixel.
    EXPECT_NEAR(lr->points[i].x() - lr->points[0].x(), step * static_cast<double>(i), 0.02);
    EXPECT_NEAR((zero - lr->points[i].y()) / per_mm, Lr(ford), 0.5 / per_mm);
  }

  // Qt's own SVG reader renders it; the image is kept for a look.
  QSvgRenderer renderer(QString::fromStdString(path));
  ASSERT_TRUE(renderer.isValid());
  QImage image(1000, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  EXPECT_TRUE(image.save(QString::fromStdString(dir.File("plot-svg.png"))));
}

// The shading of the PDF's page changes kind halfway between designs of
// different kinds, the engine speeds placed by the tick labels.
TEST(SweepPlot, PdfShadesTheDesignsWithoutAValidChamber) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.pdf");
  const TProcessResult run = Cli({"--separator", ".", "--sweep", "ford=0:40000:500", "--plot", path});
  EXPECT_EQ(run.exit_code, 2) << "ford=0 makes a fault: " << run.err;
  const std::vector<TEdge> edges = Edges(Points(run.out));
  ASSERT_EQ(edges.size(), 3u) << "a fault, valid designs, negative bellies, then past the range";

  const std::string text = OneLine(PageTexts(path).at(0));
  for (const std::string& label : kLengthLabels) EXPECT_NE(text.find(label), std::string::npos) << label;
  for (const char* expected : {kBellyLegend, kNoResultLegend, "Engine speed ford (1/min)", "Length (mm)",
                               "Expansion chamber: L1, L2, L3, L4, L5, L, Lr against ford"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }

  // The tick labels: those of the engine speed in one row, those of the
  // length right-aligned in one column.
  std::vector<TTextWord> words;
  const std::vector<TTextPage> layout = TextLayout(path);
  for (const TTextLine& line : layout.at(0).lines) words.insert(words.end(), line.words.begin(), line.words.end());
  const auto word = [&](const std::string& text, const auto& where) -> const TTextBox* {
    for (const TTextWord& w : words) {
      if (w.text == text && where(w.box)) return &w.box;
    }
    return nullptr;
  };
  const auto anywhere = [](const TTextBox&) { return true; };
  const TTextBox* speed_30000 = word("30000", anywhere);
  const TTextBox* length_2000 = word("2000", anywhere);
  ASSERT_TRUE(speed_30000 && length_2000);
  const auto in_speed_row = [&](const TTextBox& box) { return std::fabs(box.y0 - speed_30000->y0) < 0.1; };
  const auto in_length_column = [&](const TTextBox& box) { return std::fabs(box.x1 - length_2000->x1) < 0.1; };
  const TTextBox* speed_10000 = word("10000", in_speed_row);
  const TTextBox* length_0 = word("0", in_length_column);
  ASSERT_TRUE(speed_10000 && length_0);
  const auto centre_x = [](const TTextBox& box) { return (box.x0 + box.x1) / 2; };
  const auto centre_y = [](const TTextBox& box) { return (box.y0 + box.y1) / 2; };
  const double mm_per_rpm = (centre_x(*speed_30000) - centre_x(*speed_10000)) / 20000;
  const auto x_of = [&](double ford) { return centre_x(*speed_10000) + (ford - 10000) * mm_per_rpm; };
  // At L = -250 mm, clear of the curves near the edges.
  const double row = centre_y(*length_0) + (centre_y(*length_0) - centre_y(*length_2000)) / 8;

  constexpr int kDpi = 200;
  const TImage page = RenderPages(path, 1, 1, kDpi).at(0);
  const auto pixels = [](double mm) { return static_cast<int>(std::lround(mm / 25.4 * kDpi)); };
  const int y = pixels(row);
  // The nearest pixel of a kind outward from `x`, past grid lines.
  const auto kind_from = [&](int x, int direction) {
    for (int i = 0; i < 3; ++i, x += direction) {
      const TRgb rgb = page.At(x, y);
      if (const std::optional<TKind> kind = KindOf(QColor(rgb.r, rgb.g, rgb.b))) return kind;
    }
    return std::optional<TKind>();
  };
  for (const TEdge& edge : edges) {
    SCOPED_TRACE(edge.ford);
    const int x = pixels(x_of(edge.ford));
    EXPECT_EQ(kind_from(x - 2, -1), edge.left);
    EXPECT_EQ(kind_from(x + 2, +1), edge.right);
  }
}

// The PNG has the size asked, and along its middle the shading of the
// negative bellies and of the designs past the range stand in the ratio of
// the engine speeds they cover.
TEST(SweepPlot, PngShowsBothShadingsInProportion) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.png");
  const TProcessResult run =
      Cli({"--separator", ".", "--sweep", "ford=1000:40000:1000", "--plot", path, "--plot-size", "900x600"});
  EXPECT_EQ(run.exit_code, 1) << run.err;
  const std::vector<TPoint> points = Points(run.out);
  const std::vector<TEdge> edges = Edges(points);
  ASSERT_EQ(edges.size(), 2u);
  ASSERT_EQ(edges[0].right, TKind::Belly);
  ASSERT_EQ(edges[1].right, TKind::NoResult);

  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
  EXPECT_EQ(image.size(), QSize(900, 600));
  std::map<TKind, int> run_lengths;
  const int y = image.height() / 2;
  for (int x = 0; x < image.width(); ++x) {
    if (const std::optional<TKind> kind = KindOf(image.pixelColor(x, y)); kind && *kind != TKind::Valid) {
      ++run_lengths[*kind];
    }
  }
  ASSERT_GT(run_lengths[TKind::Belly], 0);
  ASSERT_GT(run_lengths[TKind::NoResult], 0);
  // The last design's shading reaches the frame, at the sweep's last value.
  const double expected = (edges[1].ford - edges[0].ford) / (points.back().ford - edges[1].ford);
  const double seen = static_cast<double>(run_lengths[TKind::Belly]) / run_lengths[TKind::NoResult];
  EXPECT_NEAR(seen, expected, expected * 0.05);
}

// The curves of an SVG: its polylines of more than two points, by stroke.
std::map<QString, std::vector<QPointF>> Curves(const TSvg& svg) {
  std::map<QString, std::vector<QPointF>> curves;
  for (const TSvgPolyline& polyline : svg.polylines) {
    if (polyline.points.size() <= 2) continue;
    std::vector<QPointF>& points = curves[polyline.stroke];
    points.insert(points.end(), polyline.points.begin(), polyline.points.end());
  }
  return curves;
}

// A sweep of far more designs than pixels: the total L flickers by tenths
// against the diffuser angle, so nearly every pixel column holds designs of
// several values. The curve keeps at most two points per column, and its
// highest and lowest points are the sweep's own, placed by the tick marks.
TEST(SweepPlot, ThinnedCurveKeepsTheExtremesOfEveryDesign) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.svg");
  const TProcessResult run = Cli({"--separator", ".", "--sweep", "dsz=2:5:0.0001", "--plot", path, "--plot-values",
                                  "el", "--plot-size", "1000x700"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  double low = INFINITY;
  double high = -INFINITY;
  std::istringstream in(run.out);
  std::string line;
  std::getline(in, line);
  std::size_t designs = 0;
  while (std::getline(in, line)) {
    // line,status,messages,error,warning, ten inputs, ed3, ed5, el1 ... el5, el
    std::vector<std::string> values(1);
    for (const char c : line) {
      if (c == ',') {
        values.emplace_back();
      } else {
        values.back() += c;
      }
    }
    const double el = std::stod(values.at(5 + 10 + 2 + 5));
    low = std::min(low, el);
    high = std::max(high, el);
    ++designs;
  }
  ASSERT_EQ(designs, 30001u);
  const TSvg svg = ReadSvg(QString::fromStdString(path));
  const std::map<QString, std::vector<QPointF>> curves = Curves(svg);
  ASSERT_EQ(curves.size(), 1u);
  const std::vector<QPointF>& curve = curves.begin()->second;
  EXPECT_LE(curve.size(), 2u * 1000) << "at most two points per pixel column of a frame narrower than the plot";
  EXPECT_GT(curve.size(), 1000u) << "the flicker keeps two points in most columns";
  std::map<int, int> per_column;
  for (const QPointF& point : curve) ++per_column[static_cast<int>(std::floor(point.x()))];
  for (const auto& [column, count] : per_column) EXPECT_LE(count, 3) << "column " << column;

  std::vector<double> ys;
  for (const QPointF& point : curve) ys.push_back(point.y());
  const auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
  // Two neighbouring tick labels of the length axis give its scale.
  // The labels of the swept input stand in the lowest row of numbers.
  const auto is_number = [](const TSvgText& text) {
    bool number = false;
    text.text.toDouble(&number);
    return number;
  };
  double lowest_row = -INFINITY;
  for (const TSvgText& text : svg.texts) {
    if (is_number(text)) lowest_row = std::max(lowest_row, text.at.y());
  }
  const TSvgText* first = nullptr;
  const TSvgText* second = nullptr;
  for (const TSvgText& text : svg.texts) {
    if (!is_number(text) || text.at.y() > lowest_row - 1) continue;
    if (!first) {
      first = &text;
    } else if (!second && text.text != first->text) {
      second = &text;
    }
  }
  ASSERT_TRUE(first && second);
  const double y1 = TickMarkBeside(svg, first->text);
  const double y2 = TickMarkBeside(svg, second->text);
  const double per_mm = (y1 - y2) / (second->text.toDouble() - first->text.toDouble());
  const auto length_at = [&](double y) { return first->text.toDouble() + (y1 - y) / per_mm; };
  EXPECT_NEAR(length_at(*top), high, 0.01 / std::fabs(per_mm) + 1e-6);
  EXPECT_NEAR(length_at(*bottom), low, 0.01 / std::fabs(per_mm) + 1e-6);
}

// Which design a plot shows: the inputs it holds fixed, the swept input's
// value in the design given marked across the frame at its place.
TEST(SweepPlot, StatesTheFixedInputsAndMarksTheGivenDesign) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.svg");
  const TProcessResult run =
      Cli({"--separator", ".", "--sweep", "ford=5000:20000:250", "--plot", path, "d1=32", "--plot-values", "er"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const TSvg svg = ReadSvg(QString::fromStdString(path));
  EXPECT_NE(TextOf(svg, "Fixed inputs: szog=142  seb=540  d1=32  d3=2.5  d5=0.62  l1=10  l5=10  dsz=3.5  ksz=7"),
            nullptr);
  ASSERT_NE(TextOf(svg, "Given design: ford=6000"), nullptr);
  const std::map<QString, std::vector<QPointF>> curves = Curves(svg);
  ASSERT_EQ(curves.size(), 1u);
  const std::vector<QPointF>& er = curves.begin()->second;
  ASSERT_EQ(er.size(), 61u);
  // The mark: a vertical line as high as the frame, in a stroke of no
  // curve, at ford = 6000 between the curve's first and last design.
  const double expected_x = er.front().x() + (er.back().x() - er.front().x()) * (6000.0 - 5000) / (20000 - 5000);
  int marks = 0;
  for (const TSvgPolyline& line : svg.polylines) {
    if (line.points.size() != 2 || line.points[0].x() != line.points[1].x() || curves.count(line.stroke)) continue;
    if (std::fabs(line.points[1].y() - line.points[0].y()) < 300) continue;
    // The grid line at the tick of 6000 is light grey.
    if (std::fabs(line.points[0].x() - expected_x) < 0.01 && line.stroke == "#5a5a5a") ++marks;
  }
  EXPECT_EQ(marks, 1);
}

// Without a single valid design the plot says so, with no curve and no
// curve in its legend.
TEST(SweepPlot, AllInvalidSweepSaysSo) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.svg");
  const TProcessResult run = Cli({"--separator", ".", "--sweep", "ford=40000:45000:500", "--plot", path});
  ASSERT_EQ(run.exit_code, 1) << run.err;
  const TSvg svg = ReadSvg(QString::fromStdString(path));
  EXPECT_NE(TextOf(svg, "No design of this sweep has valid results: nothing to plot"), nullptr);
  EXPECT_NE(TextOf(svg, kNoResultLegend), nullptr);
  for (const std::string& label : kLengthLabels) EXPECT_EQ(TextOf(svg, QString::fromStdString(label)), nullptr);
  EXPECT_TRUE(Curves(svg).empty());
}

// A grid drawn as one curve of a result for each value of the outer input,
// against the inner one: the curve of each ford has a point per dsz.
TEST(SweepPlot, GridIsACurvePerOuterValue) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("plot.pdf");
  const TProcessResult run = Cli({"--separator", ".", "--sweep", "ford=6000:8000:1000", "--sweep", "dsz=2:5:0.5",
                                  "--plot", path, "--plot-values", "el2"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::string text = OneLine(PageTexts(path).at(0));
  for (const char* expected :
       {"Expansion chamber: L2 against dsz for each ford", "L2 (el2), ford=6000", "L2 (el2), ford=7000",
        "L2 (el2), ford=8000", "half-cone dsz", "Given design: dsz=3.5", "Fixed inputs: szog=142"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
  const std::string svg_path = dir.File("plot.svg");
  ASSERT_EQ(Cli({"--separator", ".", "--sweep", "ford=6000:8000:1000", "--sweep", "dsz=2:5:0.5", "--plot", svg_path,
                 "--plot-values", "el2"})
                .exit_code,
            0);
  const std::map<QString, std::vector<QPointF>> curves = Curves(ReadSvg(QString::fromStdString(svg_path)));
  ASSERT_EQ(curves.size(), 3u);
  for (const auto& [stroke, points] : curves) EXPECT_EQ(points.size(), 7u) << stroke.toStdString();
}

}  // namespace
