// Where the PDF's texts stand, read from the file: poppler's text boxes
// against the own area of each tiled page (found from its printed join
// marks), against each other, against the page edge and, on the side view,
// against the lines that ghostscript renders without the text.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <sstream>

#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/write_pdf.h"
#include "tests/drawing/pattern_measure.h"
#include "tests/drawing/pdf_tools.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

constexpr int kMarkDpi = 72;          // enough to find the marks' centres
constexpr double kMarkSlack = 0.4;    // mm: a mark's centre is known to about a pixel
constexpr double kTouchSlack = 0.05;  // mm two boxes may share without counting as overlapping
constexpr double kPrinterMargin = 4;  // mm at each page edge that printers leave blank
constexpr int kLineDpi = 300;
constexpr double kMinMapWordHeight = 2.2;  // mm: the box of a 2 mm font

struct TLabelCase {
  const char* name;
  TTexts texts;
  TPaper paper;
};

void PrintTo(const TLabelCase& c, std::ostream* os) { *os << c.name; }

bool Overlap(const TTextBox& a, const TTextBox& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kTouchSlack &&
         std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kTouchSlack;
}

bool Inside(const TTextBox& inner, const TTextBox& outer, double slack) {
  return inner.x0 >= outer.x0 - slack && inner.x1 <= outer.x1 + slack && inner.y0 >= outer.y0 - slack &&
         inner.y1 <= outer.y1 + slack;
}

TTextBox Grown(const TTextBox& b, double by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

std::string Describe(const TTextBox& b) {
  std::ostringstream os;
  os << "[" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "] mm";
  return os.str();
}

bool OnPage(const TTextBox& b, const TTextPage& page) {
  return Inside(b, {kPrinterMargin, kPrinterMargin, page.width - kPrinterMargin, page.height - kPrinterMargin}, 0);
}

// Every word of the page against every word of another line.
void ExpectNoOverlaps(const TTextPage& page, int number) {
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    for (std::size_t j = i + 1; j < page.lines.size(); ++j) {
      for (const TTextWord& a : page.lines[i].words) {
        for (const TTextWord& b : page.lines[j].words) {
          EXPECT_FALSE(Overlap(a.box, b.box))
              << "page " << number << ": \"" << page.lines[i].text << "\" and \"" << page.lines[j].text << "\" overlap";
        }
      }
    }
  }
}

enum class TLineKind { Furniture, Note, Label };

// The page's own texts (caption, calibration bars, warning), the notes
// towards the neighbours, and the pattern's labels.
TLineKind KindOf(const std::string& text) {
  static const QRegularExpression furniture(QStringLiteral(
      "^((Diffúzor|Konfúzor) \u2014 |(\\d+ )*\\d+( mm)?$|mm$|Both bars must measure|If they do not|L3 is negative)"));
  static const QRegularExpression note(QStringLiteral("^([\u2191\u2193\u2190] r\\d+ c\\d+|r\\d+ c\\d+ \u2192)$"));
  const QString line = QString::fromStdString(text);
  if (furniture.match(line).hasMatch()) return TLineKind::Furniture;
  if (note.match(line).hasMatch()) return TLineKind::Note;
  return TLineKind::Label;
}

// The words of the labels a pattern carries. Words, not lines: poppler
// may join two labels that stand side by side into one line.
std::multiset<std::string> ExpectedLabelWords(const std::string& name, const TConePattern& p) {
  const auto tenths = [](long double v) { return Tenths(v).toStdString(); };
  std::multiset<std::string> words;
  for (const std::string& label :
       {name, "t = " + tenths(p.t) + "\u00B0", "a = " + tenths(p.a), "b = " + tenths(p.b), "g = " + tenths(p.g),
        "(c, e) = (" + tenths(p.c) + ", " + tenths(p.e) + ")", "(d, f) = (" + tenths(p.d) + ", " + tenths(p.f) + ")"}) {
    std::istringstream in(label);
    for (std::string word; in >> word;) words.insert(word);
  }
  return words;
}

struct TPdf {
  QTemporaryDir dir;
  std::string path;
  TDesignState state;
  std::vector<TTextPage> pages;
};

std::unique_ptr<TPdf> WriteFor(const TLabelCase& c) {
  auto pdf = std::make_unique<TPdf>();
  std::vector<std::string> messages;
  pdf->state = DesignFor(c.texts, &messages);
  EXPECT_TRUE(messages.empty());
  pdf->path = pdf->dir.filePath("chamber.pdf").toStdString();
  WritePdf(pdf->state, c.paper, QString::fromStdString(pdf->path));
  pdf->pages = TextLayout(pdf->path);
  return pdf;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The page's caption line, or an empty text.
std::string Caption(const TTextPage& page) {
  for (const TTextLine& line : page.lines) {
    if (StartsWith(line.text, "Diffúzor \u2014 ") || StartsWith(line.text, "Konfúzor \u2014 ")) return line.text;
  }
  return {};
}

class Labels : public testing::TestWithParam<TLabelCase> {};

// Each label of a pattern is printed once, whole, in the own area of the
// page that prints it: between its join lines and clear of the strip that
// the neighbour prints too, so that trimming along a join cuts no label.
TEST_P(Labels, EachStandsOnceAndWholeInItsPagesOwnArea) {
  const std::unique_ptr<TPdf> pdf = WriteFor(GetParam());
  const TDesignResults& r = pdf->state.results;
  for (const auto& [name, pattern] :
       {std::pair{std::string("Diffúzor"), &r.diffuzor}, std::pair{std::string("Konfúzor"), &r.konfuzor}}) {
    SCOPED_TRACE(name);
    std::optional<double> overlap;
    std::multiset<std::string> found;
    int pattern_pages = 0;
    for (std::size_t i = 0; i < pdf->pages.size(); ++i) {
      const TTextPage& page = pdf->pages[i];
      const int number = static_cast<int>(i) + 1;
      const std::string caption = Caption(page);
      if (StartsWith(caption, name + " \u2014 map of its")) {
        for (const TTextLine& line : page.lines) {
          static const QRegularExpression share(QStringLiteral("Neighbouring pages share (\\d+) mm"));
          const QRegularExpressionMatch m = share.match(QString::fromStdString(line.text));
          if (m.hasMatch()) overlap = m.captured(1).toDouble();
        }
      }
      const bool whole = StartsWith(caption, name + " \u2014 true scale 1:1 \u2014 whole pattern");
      const bool tile = StartsWith(caption, name + " \u2014 true scale 1:1 \u2014 page row");
      if (!whole && !tile) continue;
      ++pattern_pages;
      ExpectNoOverlaps(page, number);

      // The own area: between the join marks, less half the overlap.
      std::optional<TTextBox> own;
      std::optional<TTextBox> window;
      if (tile) {
        ASSERT_TRUE(overlap) << "no map page before page " << number << " says how much pages share";
        const TImage image = RenderPages(pdf->path, number, number, kMarkDpi).at(0);
        const QColor mark = AlignmentMarkColor();
        const std::vector<TVec> marks =
            BlobCentres(image, {static_cast<std::uint8_t>(mark.red()), static_cast<std::uint8_t>(mark.green()),
                                static_cast<std::uint8_t>(mark.blue())});
        ASSERT_EQ(marks.size(), 8u) << "page " << number;
        TTextBox cell{1e9, 1e9, -1e9, -1e9};
        for (const TVec& m : marks) {
          const double x = m.x * 25.4 / kMarkDpi;
          const double y = m.y * 25.4 / kMarkDpi;
          cell = {std::min(cell.x0, x), std::min(cell.y0, y), std::max(cell.x1, x), std::max(cell.y1, y)};
        }
        own = Grown(cell, -*overlap / 2);
        window = Grown(cell, *overlap / 2);
      }
      for (const TTextLine& line : page.lines) {
        EXPECT_TRUE(OnPage(line.box, page))
            << "page " << number << ": \"" << line.text << "\" at " << Describe(line.box);
        const TLineKind kind = KindOf(line.text);
        if (kind == TLineKind::Label) {
          for (const TTextWord& word : line.words) found.insert(word.text);
        }
        if (!tile) continue;
        if (kind == TLineKind::Furniture) {
          // The caption and the bars stand outside the part of the pattern
          // that the page shows.
          EXPECT_FALSE(Overlap(line.box, *window)) << "page " << number << ": \"" << line.text << "\"";
        } else {
          EXPECT_TRUE(Inside(line.box, *own, kMarkSlack))
              << "page " << number << ": \"" << line.text << "\" at " << Describe(line.box)
              << " is not inside the page's own area " << Describe(*own);
        }
      }
    }
    EXPECT_GT(pattern_pages, 0);
    EXPECT_EQ(found, ExpectedLabelWords(name, *pattern)) << "a label is missing, cut or printed twice";
  }
}

// The side view's texts neither overlap each other nor any line, and stay
// on the page.
TEST_P(Labels, SideViewTextsStandClearOfEachOtherAndOfTheLines) {
  const std::unique_ptr<TPdf> pdf = WriteFor(GetParam());
  const TTextPage& page = pdf->pages.at(0);
  ExpectNoOverlaps(page, 1);
  const TImage lines = RenderWithoutText(pdf->path, 1, kLineDpi);
  const double px_per_mm = kLineDpi / 25.4;
  for (const TTextLine& line : page.lines) {
    EXPECT_TRUE(OnPage(line.box, page)) << "\"" << line.text << "\" at " << Describe(line.box);
    for (const TTextWord& word : line.words) {
      // Pixels whose centres lie inside the word's box.
      const int x0 = static_cast<int>(std::ceil(word.box.x0 * px_per_mm - 0.5));
      const int x1 = static_cast<int>(std::floor(word.box.x1 * px_per_mm - 0.5));
      const int y0 = static_cast<int>(std::ceil(word.box.y0 * px_per_mm - 0.5));
      const int y1 = static_cast<int>(std::floor(word.box.y1 * px_per_mm - 0.5));
      int ink = 0;
      for (int y = std::max(0, y0); y <= std::min(lines.height - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(lines.width - 1, x1); ++x) {
          if (!(lines.At(x, y) == TRgb{255, 255, 255})) ++ink;
        }
      }
      EXPECT_EQ(ink, 0) << "a line runs through \"" << word.text << "\" of \"" << line.text << "\" at "
                        << Describe(word.box);
    }
  }
}

// The map of a tiled pattern is readable at print size: no text under
// 2 mm, none over another, and its counts in the right number.
TEST_P(Labels, MapPagesReadable) {
  const std::unique_ptr<TPdf> pdf = WriteFor(GetParam());
  for (std::size_t i = 0; i < pdf->pages.size(); ++i) {
    const TTextPage& page = pdf->pages[i];
    const int number = static_cast<int>(i) + 1;
    if (Caption(page).find("map of its") == std::string::npos) continue;
    ExpectNoOverlaps(page, number);
    for (const TTextLine& line : page.lines) {
      EXPECT_TRUE(OnPage(line.box, page)) << "page " << number << ": \"" << line.text << "\"";
      for (const TTextWord& word : line.words) {
        EXPECT_GE(word.box.y1 - word.box.y0, kMinMapWordHeight) << "page " << number << ": \"" << word.text << "\"";
      }
      static const QRegularExpression grid(QStringLiteral("Grid of (\\d+) (rows?) and (\\d+) (columns?)"));
      const QRegularExpressionMatch m = grid.match(QString::fromStdString(line.text));
      if (m.hasMatch()) {
        EXPECT_EQ(m.captured(2).toStdString(), m.captured(1) == "1" ? "row" : "rows") << line.text;
        EXPECT_EQ(m.captured(4).toStdString(), m.captured(3) == "1" ? "column" : "columns") << line.text;
      }
    }
  }
}

const TLabelCase kLabelCases[] = {
    {"DefaultA4", {}, TPaper::A4},
    {"DefaultA3", {}, TPaper::A3},
    {"DefaultLetter", {}, TPaper::Letter},
    {"Ford12000", {{"ford", "12000"}}, TPaper::A4},
    {"Konfuzor60", {{"ksz", "60"}}, TPaper::A4},
    {"Diffuser01", {{"dsz", "0,1"}}, TPaper::A4},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}, TPaper::A4},
    {"ThinPipe", {{"d1", "1"}}, TPaper::A4},
    {"NegativeBellyLetter", {{"ford", "30000"}}, TPaper::Letter},
    {"LargeBellyA3", {{"d3", "6"}, {"ksz", "25"}}, TPaper::A3},
    // Wide enough for the sections' names, which the diameters' lines must miss.
    {"WidePipesA4", {{"d1", "100"}, {"d3", "2"}, {"l1", "3"}, {"l5", "3"}}, TPaper::A4},
    // Map cells too small for any text: the pages are listed beside it.
    {"WideSliverA4", {{"dsz", "0,1"}, {"d1", "40"}}, TPaper::A4},
};

INSTANTIATE_TEST_SUITE_P(Designs, Labels, testing::ValuesIn(kLabelCases),
                         [](const testing::TestParamInfo<TLabelCase>& info) { return std::string(info.param.name); });

}  // namespace
