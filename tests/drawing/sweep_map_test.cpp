// The map of a grid as an XML reader and Qt's image reader see its SVG: the
// cells' colours against the sweep's own CSV lines (grey where a design has
// no result, the scale's ends at the lowest and highest result), and every
// outline edge between cells that differ in what it outlines.

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"

using namespace zelvanor;

namespace {

struct TDesignCell {
  bool result;
  bool belly;
  double value;
};

struct TSvgMap {
  QRectF frame;
  QImage image;
  // The two-point lines, by stroke.
  std::vector<std::pair<QString, QLineF>> lines;
};

TSvgMap ReadMap(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  TSvgMap map;
  std::vector<QString> strokes{QString()};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) strokes.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("g")) {
      strokes.push_back(a.hasAttribute("stroke") ? a.value("stroke").toString() : strokes.back());
    } else if (xml.name() == QLatin1String("image")) {
      map.frame = QRectF(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                         a.value("height").toDouble());
      const QString href = a.value("xlink:href").toString();
      map.image.loadFromData(QByteArray::fromBase64(href.section(',', 1).toLatin1()));
    } else if (xml.name() == QLatin1String("polyline")) {
      const QStringList pairs = a.value("points").toString().split(' ', Qt::SkipEmptyParts);
      if (pairs.size() != 2) continue;
      const auto point = [](const QString& pair) {
        return QPointF(pair.section(',', 0, 0).toDouble(), pair.section(',', 1, 1).toDouble());
      };
      map.lines.emplace_back(strokes.back(), QLineF(point(pairs[0]), point(pairs[1])));
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return map;
}

TEST(SweepMap, CellsAndOutlinesFollowTheDesigns) {
  TTemporaryDirectory dir;
  const std::string path = dir.File("map.svg");
  constexpr int kRows = 38;     // ford 3000 ... 40000
  constexpr int kColumns = 10;  // dsz 1 ... 10
  const TProcessResult run = RunProcess(ZELVANOR_CLI, {"--separator", ".", "--sweep", "ford=3000:40000:1000", "--sweep",
                                                       "dsz=1:10:1", "--map", path, "--plot-values", "el3"});
  ASSERT_EQ(run.exit_code, 1) << run.err;
  std::vector<TDesignCell> designs;
  std::istringstream in(run.out);
  std::string line;
  std::getline(in, line);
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
    // line, status, messages, error, warning, ten inputs, ed3, ed5, el1, el2, el3
    const bool result = values.at(1) == "valid";
    designs.push_back({result, result && values.at(4) == "true", result ? std::stod(values.at(19)) : NAN});
  }
  ASSERT_EQ(designs.size(), static_cast<std::size_t>(kRows * kColumns));
  const auto design = [&](int row, int column) { return designs[static_cast<std::size_t>(row * kColumns + column)]; };

  const TSvgMap map = ReadMap(QString::fromStdString(path));
  ASSERT_FALSE(map.image.isNull());
  ASSERT_GT(map.frame.width(), 100);
  // Each cell's colour at its middle; the image's top row is the highest ford.
  const auto color = [&](int row, int column) {
    const int x = static_cast<int>((column + 0.5) * map.image.width() / kColumns);
    const int y = static_cast<int>((kRows - row - 0.5) * map.image.height() / kRows);
    return map.image.pixelColor(x, y);
  };
  int lowest = -1;
  int highest = -1;
  for (int i = 0; i < kRows * kColumns; ++i) {
    if (!designs[static_cast<std::size_t>(i)].result) continue;
    if (lowest < 0 || designs[static_cast<std::size_t>(i)].value < designs[static_cast<std::size_t>(lowest)].value)
      lowest = i;
    if (highest < 0 || designs[static_cast<std::size_t>(i)].value > designs[static_cast<std::size_t>(highest)].value)
      highest = i;
  }
  ASSERT_GE(lowest, 0);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
      const QColor c = color(row, column);
      const bool grey = c.red() == c.green() && c.green() == c.blue();
      EXPECT_EQ(grey, !design(row, column).result);
    }
  }
  // The scale runs from dark violet to yellow.
  const QColor low = color(lowest / kColumns, lowest % kColumns);
  const QColor high = color(highest / kColumns, highest % kColumns);
  EXPECT_LT(low.red() + low.green(), 200);
  EXPECT_GT(high.red() + high.green(), 400);

  // Every outline edge lies between two cells of which one is outlined.
  const auto edges = [&](const QString& stroke, auto inside) {
    int count = 0;
    for (const auto& [line_stroke, edge] : map.lines) {
      // The tick marks outside the frame are black too.
      if (line_stroke != stroke || !map.frame.adjusted(1, 1, -1, -1).contains(edge.center())) continue;
      ++count;
      if (edge.x1() == edge.x2()) {
        const int column = static_cast<int>(std::lround((edge.x1() - map.frame.left()) / map.frame.width() * kColumns));
        const double top = std::min(edge.y1(), edge.y2());
        const double bottom = std::max(edge.y1(), edge.y2());
        for (int row = 0; row < kRows; ++row) {
          const double y = map.frame.bottom() - (row + 0.5) * map.frame.height() / kRows;
          if (y < top || y > bottom) continue;
          EXPECT_NE(inside(design(row, column - 1)), inside(design(row, column))) << stroke.toStdString();
        }
      } else {
        const int row = static_cast<int>(std::lround((map.frame.bottom() - edge.y1()) / map.frame.height() * kRows));
        const double left = std::min(edge.x1(), edge.x2());
        const double right = std::max(edge.x1(), edge.x2());
        for (int column = 0; column < kColumns; ++column) {
          const double x = map.frame.left() + (column + 0.5) * map.frame.width() / kColumns;
          if (x < left || x > right) continue;
          EXPECT_NE(inside(design(row - 1, column)), inside(design(row, column))) << stroke.toStdString();
        }
      }
    }
    return count;
  };
  EXPECT_GT(edges("#000000", [](const TDesignCell& d) { return !d.result; }), 0);
  EXPECT_GT(edges("#e66e00", [](const TDesignCell& d) { return d.belly; }), 0);
}

}  // namespace
