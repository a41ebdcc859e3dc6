// A chamber whose belly length is negative cannot be built; every drawing
// of it says so: each PDF page and the SVG sheet, read back from the files.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

constexpr double kPixelsPerMm = 4;
constexpr int kNear = 30;      // per channel, of the warning's own colour
constexpr int kContrast = 20;  // between the channels of the patterns' inks, however faint

std::string WarningFor(const TDesignResults& r) {
  return "L3 is negative (" + Tenths(r.L3).toStdString() +
         " mm): the two cones overlap, and this chamber cannot be built as calculated.";
}

struct TWarningCase {
  const char* name;
  TTexts texts;
  TPaper paper;
};

void PrintTo(const TWarningCase& c, std::ostream* os) { *os << c.name; }

class BellyWarning : public testing::TestWithParam<TWarningCase> {};

TEST_P(BellyWarning, OnEveryPdfPageExactlyWhenL3IsNegative) {
  const TDesignState state = DesignFor(GetParam().texts);
  const bool negative = state.results.L3 < 0;
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  WritePdf(BuildChamberModel(state, {}), GetParam().paper, QString::fromStdString(pdf));
  const std::vector<std::string> pages = PageTexts(pdf);
  ASSERT_GT(pages.size(), 2u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string text = OneLine(pages[i]);
    EXPECT_EQ(text.find(WarningFor(state.results)) != std::string::npos, negative) << "page " << i + 1;
    EXPECT_EQ(text.find("L3 is negative") != std::string::npos, negative) << "page " << i + 1;
  }
}

// The SVG's text says it, and its orange stands on the sheet clear of the
// patterns' ink, which smoothing blends with white but never turns orange.
TEST_P(BellyWarning, OnTheSvgSheetClearOfThePatterns) {
  const TDesignState state = DesignFor(GetParam().texts);
  const bool negative = state.results.L3 < 0;
  QTemporaryDir dir;
  const QString svg = dir.filePath("patterns.svg");
  WriteSvg(BuildChamberModel(state, {}), svg);

  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = OneLine(file.readAll().toStdString());
  // The sentence may be set on two lines, each its own text element.
  for (const char* half : {"the two cones overlap,", "and this chamber cannot be built as calculated."}) {
    EXPECT_EQ(text.find(half) != std::string::npos, negative) << half;
  }
  EXPECT_EQ(text.find("L3 is negative (" + Tenths(state.results.L3).toStdString() + " mm)") != std::string::npos,
            negative);

  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  const QSize size = (renderer.viewBoxF().size() * kPixelsPerMm).toSize();
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  // The cores of the warning's strokes, near its own orange; smoothed
  // edges, and where two other inks meet, stay far from it.
  const QColor orange_ink = WarningColor();
  const auto warning = [&](QRgb p) {
    return std::abs(qRed(p) - orange_ink.red()) <= kNear && std::abs(qGreen(p) - orange_ink.green()) <= kNear &&
           std::abs(qBlue(p) - orange_ink.blue()) <= kNear;
  };
  QRect orange;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (warning(image.pixel(x, y))) orange |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_EQ(!orange.isEmpty(), negative);
  if (!negative) return;
  const int margin = static_cast<int>(2 * kPixelsPerMm);
  EXPECT_TRUE(image.rect().adjusted(margin, margin, -margin, -margin).contains(orange)) << "too near the edge";
  // The patterns' inks, however faint: blue, green and teal, red, grey.
  const auto pattern_ink = [](QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    return b > g + kContrast || g > r + kContrast || (r > g + kContrast && std::abs(g - b) <= 3) ||
           (r == g && g == b && r < 160);
  };
  int other_ink = 0;
  for (int y = orange.top(); y <= orange.bottom(); ++y) {
    for (int x = orange.left(); x <= orange.right(); ++x) {
      if (pattern_ink(image.pixel(x, y))) ++other_ink;
    }
  }
  EXPECT_EQ(other_ink, 0) << "pattern ink under the warning";
}

const TWarningCase kWarningCases[] = {
    {"DefaultA4", {}, TPaper::A4},
    {"NegativeBellyA4", {{"ford", "30000"}}, TPaper::A4},
    {"NegativeBellyLetter", {{"ford", "12000"}}, TPaper::Letter},
    {"NegativeBellySmallCones", {{"ford", "30000"}, {"dsz", "85"}, {"ksz", "85"}}, TPaper::A3},
};

INSTANTIATE_TEST_SUITE_P(Designs, BellyWarning, testing::ValuesIn(kWarningCases),
                         [](const testing::TestParamInfo<TWarningCase>& info) { return std::string(info.param.name); });

}  // namespace
