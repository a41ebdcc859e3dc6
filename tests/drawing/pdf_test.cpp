// The PDF measured from the file itself: its pages rendered by poppler,
// tiled pages put together by their alignment marks, and the outline, the
// marked points and the two 100 mm bars measured in pixels.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/write_pdf.h"
#include "tests/support/calibration_measure.h"
#include "tests/support/closed_form_design.h"
#include "tests/drawing/pattern_measure.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/design_for.h"
#include "tests/support/units.h"

using namespace zelvanor;

namespace {

struct TPdfCase {
  const char* name;
  TTexts texts;
  TPaper paper;
  int dpi;  // for the tiles; the bars are measured finer
};

void PrintTo(const TPdfCase& c, std::ostream* os) { *os << c.name; }

// Where a cone's pages are and what their captions say.
struct TConePages {
  std::vector<int> pages;  // PDF page numbers, from 1
  std::vector<TTilePage> tiles;
  bool has_map = false;
  std::string text;  // all its pages' text
};

TConePages FindPages(const std::vector<std::string>& texts, const QString& name) {
  TConePages found;
  const QRegularExpression tile(name + QStringLiteral(" \u2014 true scale 1:1 \u2014 page row (\\d+), column (\\d+)"));
  const QRegularExpression whole(name + QStringLiteral(" \u2014 true scale 1:1 \u2014 whole pattern on this page"));
  const QRegularExpression map(name + QStringLiteral(" \u2014 map of its (\\d+) true-scale pages"));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString text = QString::fromStdString(texts[i]);
    const int page = static_cast<int>(i) + 1;
    if (map.match(text).hasMatch()) found.has_map = true;
    const QRegularExpressionMatch m = tile.match(text);
    if (m.hasMatch() || whole.match(text).hasMatch()) {
      found.pages.push_back(page);
      TTilePage tile_page;
      if (m.hasMatch()) {
        tile_page.row = m.captured(1).toInt();
        tile_page.column = m.captured(2).toInt();
      }
      found.tiles.push_back(std::move(tile_page));
      found.text += texts[i] + "\n";
    }
  }
  return found;
}

std::string Label(const char* name, long double value) {
  return std::string(name) + " = " + Tenths(value).toStdString();
}
std::string PointLabel(const char* names, long double x, long double y) {
  return std::string(names) + " = (" + Tenths(x).toStdString() + ", " + Tenths(y).toStdString() + ")";
}

// A word of the page within `near` mm of (x, y) on both axes.
bool WordAt(const TTextPage& page, const std::string& text, double x, double y, double near_x, double near_y) {
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      const double cx = (word.box.x0 + word.box.x1) / 2;
      const double cy = (word.box.y0 + word.box.y1) / 2;
      if (word.text == text && std::abs(cx - x) <= near_x && std::abs(cy - y) <= near_y) return true;
    }
  }
  return false;
}

// Each bar: 101 ticks a millimetre apart over 100 mm, the ticks of every
// 5 mm longer and those of every 10 mm longer still, numbered every 10 mm
// from the corner where the two bars' zeros meet (the one across counts to
// the right, the one along upwards).
void ExpectCalibrationBars(const TMeasuredBars& bars, const TTextPage& text, const TImage& image, int dpi) {
  ASSERT_TRUE(bars.across && bars.along);
  for (const auto& [name, ruler] : {std::pair{"across", *bars.across}, std::pair{"along", *bars.along}}) {
    SCOPED_TRACE(name);
    const std::vector<double>& ticks = ruler.reaching_1;
    ASSERT_EQ(ticks.size(), 101u);
    EXPECT_NEAR(ticks.back() - ticks.front(), 100, 0.15);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1, 0.1) << "tick " << i;
    ASSERT_EQ(ruler.reaching_2.size(), 21u);
    for (std::size_t i = 0; i < ruler.reaching_2.size(); ++i) EXPECT_NEAR(ruler.reaching_2[i], ticks[5 * i], 0.05);
    ASSERT_EQ(ruler.reaching_3.size(), 11u);
    for (std::size_t i = 0; i < ruler.reaching_3.size(); ++i) EXPECT_NEAR(ruler.reaching_3[i], ticks[10 * i], 0.05);
  }
  // The ticks hang down from the bar across and point left from the bar along.
  EXPECT_EQ(bars.across->side, 1);
  EXPECT_EQ(bars.along->side, -1);
  const double zero_x = bars.across->reaching_1.front();
  const double zero_y = bars.along->reaching_1.back();
  EXPECT_NEAR(zero_x, bars.along->base, 0.1);
  EXPECT_NEAR(zero_y, bars.across->base, 0.1);
  for (int mm = 0; mm <= 100; mm += 10) {
    const std::string number = std::to_string(mm);
    EXPECT_TRUE(WordAt(text, number, zero_x + mm, bars.across->base + 5, 0.6, 2)) << number << " across";
    EXPECT_TRUE(WordAt(text, number, bars.along->base - 6, zero_y - mm, 3, 0.6)) << number << " along";
  }

  // Nothing but the bars and their texts in the strips they stand in: up
  // to half a millimetre short of the pattern's side of each base line.
  const double px_per_mm = dpi / 25.4;
  const TRgb white{255, 255, 255};
  const TRgb black{0, 0, 0};
  const QColor grey = PageTextColor();
  const TRgb text_grey{static_cast<std::uint8_t>(grey.red()), static_cast<std::uint8_t>(grey.green()),
                       static_cast<std::uint8_t>(grey.blue())};
  int foreign = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double mm_x = (x + 0.5) / px_per_mm;
      const double mm_y = (y + 0.5) / px_per_mm;
      const bool side_strip = mm_x < bars.along->base + 0.5 && mm_y > zero_y - 110;
      const bool footer_strip = mm_y > bars.across->base - 0.5 && mm_x < zero_x + 110;
      const TRgb c = image.At(x, y);
      if ((side_strip || footer_strip) && !(c == white || c == black || c == text_grey)) ++foreign;
    }
  }
  EXPECT_EQ(foreign, 0) << "pixels of the pattern or its marks beside the bars";
}

class PdfPatterns : public testing::TestWithParam<TPdfCase> {};

TEST_P(PdfPatterns, MeasuredFromTheRenderedPages) {
  const TPdfCase& param = GetParam();
  std::vector<std::string> messages;
  const TDesignState state = DesignFor(param.texts, &messages);
  ASSERT_TRUE(messages.empty());
  const TClosedFormDesign design = ClosedFormDesign(state.inputs);
  const TConePattern exact[] = {ClosedFormPattern(design.diffuzor), ClosedFormPattern(design.konfuzor)};
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  WritePdf(BuildChamberModel(state, {}), param.paper, QString::fromStdString(pdf));
  const std::vector<std::string> texts = PageTexts(pdf);
  const std::vector<TTextPage> layout = TextLayout(pdf);

  struct TCone {
    QString name;
    const TConePattern& exact;
  };
  for (const TCone& cone : {TCone{QStringLiteral("Diffúzor"), exact[0]}, TCone{QStringLiteral("Konfúzor"), exact[1]}}) {
    SCOPED_TRACE(cone.name.toStdString());
    TConePages found = FindPages(texts, cone.name);
    ASSERT_FALSE(found.pages.empty());
    // Page numbers run on, one page per printed cell, each cell once.
    for (std::size_t i = 1; i < found.pages.size(); ++i) EXPECT_EQ(found.pages[i], found.pages[i - 1] + 1);
    std::set<std::pair<int, int>> cells;
    for (const TTilePage& tile : found.tiles) cells.insert({tile.row, tile.column});
    EXPECT_EQ(cells.size(), found.tiles.size());
    EXPECT_EQ(found.has_map, found.tiles.size() > 1);

    const std::vector<TImage> images = RenderPages(pdf, found.pages.front(), found.pages.back(), param.dpi);
    for (std::size_t i = 0; i < images.size(); ++i) {
      found.tiles[i].image = images[i];
      SCOPED_TRACE("page " + std::to_string(found.pages[i]));
      ExpectCalibrationBars(MeasureCalibrationBars(pdf, found.pages[i], images[i], param.dpi),
                            layout.at(static_cast<std::size_t>(found.pages[i] - 1)), images[i], param.dpi);
    }

    // The pattern as drawn: the exact design's.
    const TConePattern& p = cone.exact;
    const double t = static_cast<double>(p.t);
    // Where the edges are nearly in line, the outer arc fixes the apex
    // better; a sliver of a degree fixes neither, and only its lengths count.
    const bool apex_measurable = t >= 10;
    const TApexFrom apex_from =
        std::abs(std::sin(t * std::numbers::pi / 180)) >= 0.25 ? TApexFrom::Edges : TApexFrom::OuterArc;
    const TMeasuredPattern m = MeasurePattern(found.tiles, param.dpi, apex_from);
    EXPECT_LE(m.misfit, 1.5) << "alignment marks of neighbouring pages do not meet";
    EXPECT_LE(m.largest_gap, 2.0) << "part of the outline is missing";
    EXPECT_EQ(m.pages_without_pattern, 0);

    // Lengths that need no apex: the edges and the distances between their
    // ends. An edge across many pages is put together from many joins, and
    // each join is known only to the half pixel of its marks' centres.
    int rows = 1, columns = 1;
    for (const TTilePage& tile : found.tiles) {
      rows = std::max(rows, tile.row);
      columns = std::max(columns, tile.column);
    }
    const double per_join = 0.5 * 25.4 / param.dpi;
    const double slant = Mm(p.a) - Mm(p.b);
    EXPECT_NEAR(m.first_edge, slant, 0.3 + per_join * (rows + columns - 2));
    EXPECT_NEAR(m.second_edge, slant, 0.3 + per_join * (rows + columns - 2));
    EXPECT_NEAR(m.outer_chord, std::hypot(Mm(p.a) - Mm(p.c), Mm(p.e)), 0.3);
    EXPECT_NEAR(m.inner_chord, std::hypot(Mm(p.b) - Mm(p.d), Mm(p.f)), 0.3);
    if (apex_measurable) {
      EXPECT_NEAR(m.outer, Mm(p.a), 0.2);
      EXPECT_NEAR(m.inner, Mm(p.b), 0.2);
      EXPECT_NEAR(m.sweep, static_cast<double>(cone.exact.t), 0.1);
      // The marked points stand where their coordinates say: the mark's
      // circle of 1.2 mm, or its cross, lies within 1.5 mm (a thin line
      // can fall between the pixel centres of a coarse rendering).
      const double near = 1.5 * param.dpi / 25.4;
      EXPECT_TRUE(AnnotationNear(m, PatternPoint(m, Mm(p.c), Mm(p.e), param.dpi), near));
      EXPECT_TRUE(AnnotationNear(m, PatternPoint(m, Mm(p.d), Mm(p.f), param.dpi), near));
      // And nothing is drawn at the mirror image of a point.
      if (std::abs(Mm(p.e)) > 5) {
        EXPECT_FALSE(AnnotationNear(m, PatternPoint(m, Mm(p.c), -Mm(p.e), param.dpi), near));
      }
    }

    const std::string text = OneLine(found.text);
    for (const std::string& label : {Label("a", p.a), Label("b", p.b), Label("g", p.g), Label("t", p.t),
                                     PointLabel("(c, e)", p.c, p.e), PointLabel("(d, f)", p.d, p.f)}) {
      EXPECT_NE(text.find(label), std::string::npos) << label;
    }
  }
}

const TPdfCase kPdfCases[] = {
    {"DefaultA4", {}, TPaper::A4, 150},
    {"DefaultA3", {}, TPaper::A3, 150},
    {"DefaultLetter", {}, TPaper::Letter, 150},
    // The apex from two edges 22 degrees apart moves five times as far as
    // an edge: at 150 dpi a third of a pixel moves it by 0.25 mm.
    {"DefaultTabloid", {}, TPaper::Tabloid, 200},
    {"Konfuzor60", {{"ksz", "60"}}, TPaper::A4, 150},
    {"Konfuzor30", {{"ksz", "30"}}, TPaper::A4, 150},
    // Edges 22 mm long, nearly in line: at 150 dpi the pixel steps alone
    // turn a fitted edge by up to 0.2 degrees.
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}, TPaper::A4, 300},
    {"Diffuser01", {{"dsz", "0,1"}}, TPaper::A4, 100},
};

INSTANTIATE_TEST_SUITE_P(Designs, PdfPatterns, testing::ValuesIn(kPdfCases),
                         [](const testing::TestParamInfo<TPdfCase>& info) { return std::string(info.param.name); });

// The first page: the ten inputs and every dimension with its value.
TEST(PdfChamberPage, ListsInputsAndDimensions) {
  const TDesignState state = DesignFor({});
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  WritePdf(BuildChamberModel(state, {}), TPaper::A4, QString::fromStdString(pdf));
  const std::string first = OneLine(PageTexts(pdf).at(0));
  const TDesignResults& r = state.results;
  for (const std::string& label :
       {Label("D1", state.inputs.d1), Label("D3", r.D3), Label("D5", r.D5), Label("L1", r.L1), Label("L2", r.L2),
        Label("L3", r.L3), Label("L4", r.L4), Label("L5", r.L5), Label("L", r.L), Label("Lr", r.Lr)}) {
    EXPECT_NE(first.find(label), std::string::npos) << label;
  }
  for (const char* name : {"(ford)", "(szog)", "(seb)", "(d1)", "(d3)", "(d5)", "(l1)", "(l5)", "(dsz)", "(ksz)"}) {
    EXPECT_NE(first.find(name), std::string::npos) << name;
  }
  EXPECT_NE(first.find("scale 1:"), std::string::npos);
  EXPECT_EQ(OneLine(PageTexts(pdf).at(0)).find("negative"), std::string::npos);

  // A negative belly length is drawn, and said.
  const TDesignState overlapping = DesignFor({{"ford", "30000"}});
  WritePdf(BuildChamberModel(overlapping, {}), TPaper::A4, QString::fromStdString(pdf));
  EXPECT_NE(OneLine(PageTexts(pdf).at(0)).find("L3 is negative"), std::string::npos);
}

// The first word right of `label` on its row of the page.
std::string WordRightOf(const TTextPage& page, const std::string& label) {
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      if (word.text != label) continue;
      const double middle = (word.box.y0 + word.box.y1) / 2;
      const TTextWord* next = nullptr;
      for (const TTextLine& other : page.lines) {
        for (const TTextWord& candidate : other.words) {
          const bool same_row = candidate.box.y0 < middle && candidate.box.y1 > middle;
          if (same_row && candidate.box.x0 > word.box.x1 && (next == nullptr || candidate.box.x0 < next->box.x0)) {
            next = &candidate;
          }
        }
      }
      return next == nullptr ? std::string() : next->text;
    }
  }
  return {};
}

// Typed inputs halfway between the shown digits read as the report reads
// them: the first hidden digit 5 rounds up (540.05 is stored a hair below
// 540.05, and a double of it would show 540.0).
TEST(PdfChamberPage, ShowsTheInputsWithTheReportsDigits) {
  const TDesignState state =
      DesignFor({{"ford", "6000,15"}, {"szog", "142,45"}, {"seb", "540,05"}, {"d3", "2,505"}, {"dsz", "3,35"}});
  ASSERT_FALSE(state.ParseFailed || state.OutOfRange);
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  WritePdf(BuildChamberModel(state, {}), TPaper::A4, QString::fromStdString(pdf));
  const TTextPage first = TextLayout(pdf).at(0);
  const std::pair<const char*, const char*> rows[] = {
      {"(ford)", "6000.2"}, {"(szog)", "142.5\u00B0"}, {"(seb)", "540.1"}, {"(d3)", "2.51"}, {"(dsz)", "3.4\u00B0"}};
  for (const auto& [label, shown] : rows) EXPECT_EQ(WordRightOf(first, label), shown) << label;
}

}  // namespace
