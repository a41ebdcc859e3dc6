// Where the PDF's texts stand, read from the file: poppler's text boxes
// against the own area of each tiled page (found from its printed join
// marks), against each other, against the page edge and, on the side view,
// against the lines that ghostscript renders without the text.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/write_pdf.h"
#include "tests/drawing/pattern_measure.h"
#include "tests/support/design_for.h"
#include "tests/support/pdf_tools.h"

using namespace zelvanor;

namespace {

constexpr int kMarkDpi = 72;          // enough to find the marks' centres
constexpr double kMarkSlack = 0.4;    // mm: a mark's centre is known to about a pixel
constexpr double kTouchSlack = 0.05;  // mm two boxes may share without counting as overlapping
constexpr double kPrinterMargin = 4;  // mm at each page edge that printers leave blank
constexpr int kLineDpi = 300;
constexpr int kPatternLineDpi = 200;       // a pixel is an eighth of a millimetre
constexpr double kMinMapWordHeight = 2.2;  // mm: the box of a 2 mm font

struct TLabelCase {
  const char* name;
  TTexts texts;
  TPaper paper;
  TWorkshopOptions options = {};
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

// The page's own texts (caption, the lines under it, calibration bars,
// warning), the notes towards the neighbours, and the pattern's labels.
TLineKind KindOf(const std::string& text) {
  static const QRegularExpression furniture(QStringLiteral(
      "^((Header|Diffúzor|Belly|Konfúzor|Tailpipe)( \\d+/\\d+)? \u2014 |Zelvanor design \u2014 |Inputs: |Outline: |Port-side end |"
      "(\\d+ )*\\d+( mm)?$|mm$|Both bars must measure|If they do not|L3 is negative)"));
  static const QRegularExpression note(QStringLiteral("^([\u2191\u2193\u2190] r\\d+ c\\d+|r\\d+ c\\d+ \u2192)$"));
  const QString line = QString::fromStdString(text);
  if (furniture.match(line).hasMatch()) return TLineKind::Furniture;
  if (note.match(line).hasMatch()) return TLineKind::Note;
  return TLineKind::Label;
}

std::string Tenth(long double v) { return Tenths(v).toStdString(); }

void AddWords(std::multiset<std::string>& words, const std::string& text) {
  std::istringstream in(text);
  for (std::string word; in >> word;) words.insert(word);
}

// What a part of the chamber is, from the values the design shows.
struct TShownPart {
  std::string name;
  const TConePattern* cone = nullptr;  // nullptr for a cylinder
  long double from = 0;                // inside diameters, mm
  long double to = 0;
  long double length = 0;
};

std::vector<TShownPart> ShownParts(const TDesignState& state) {
  const TDesignResults& r = state.results;
  std::vector<TShownPart> parts{{"Header", nullptr, state.inputs.d1, state.inputs.d1, r.L1},
                                {"Diffúzor", &r.diffuzor, state.inputs.d1, r.D3, r.L2}};
  if (r.L3 > 0) parts.push_back({"Belly", nullptr, r.D3, r.D3, r.L3});
  parts.push_back({"Konfúzor", &r.konfuzor, r.D3, r.D5, r.L4});
  parts.push_back({"Tailpipe", nullptr, r.D5, r.D5, r.L5});
  return parts;
}

// The ten inputs on one line, as every part's label and page give them.
std::string InputsLine(const TDesignInputs& in) {
  const auto fixed = [](long double v, int decimals) { return FixedText(v, decimals).toStdString(); };
  return "ford " + fixed(in.ford, 1) + " 1/min, szog " + fixed(in.szog, 1) + "\u00B0, seb " + fixed(in.seb, 1) +
         " m/s, d1 " + fixed(in.d1, 1) + " mm, d3 " + fixed(in.d3, 2) + ", d5 " + fixed(in.d5, 2) + ", l1 " +
         fixed(in.l1, 2) + ", l5 " + fixed(in.l5, 2) + ", dsz " + fixed(in.dsz, 1) + "\u00B0, ksz " + fixed(in.ksz, 1) +
         "\u00B0";
}

// The words of the labels a part carries, with no sheet thickness: its own
// values or sizes, the seam edge's name, and the label naming the design,
// the part's key dimensions and the inputs. Words, not lines: poppler may
// join two labels that stand side by side into one line.
std::multiset<std::string> ExpectedLabelWords(const TShownPart& part, const TDesignInputs& inputs) {
  std::multiset<std::string> words;
  std::string key = "inside \u00D8 " + Tenth(part.from) + " mm";
  if (part.cone) key += " to " + Tenth(part.to) + " mm";
  key += ", length " + Tenth(part.length) + " mm";
  if (const TConePattern* p = part.cone) {
    key += ", slant radii " + Tenth(p->b) + " mm and " + Tenth(p->a) + " mm, sweep " + Tenth(p->t) + "\u00B0";
    for (const std::string& label :
         {part.name, "t = " + Tenth(p->t) + "\u00B0", "a = " + Tenth(p->a), "b = " + Tenth(p->b), "g = " + Tenth(p->g),
          "(c, e) = (" + Tenth(p->c) + ", " + Tenth(p->e) + ")",
          "(d, f) = (" + Tenth(p->d) + ", " + Tenth(p->f) + ")"}) {
      AddWords(words, label);
    }
  } else {
    AddWords(words, part.name + " circumference = " + Tenth(std::numbers::pi_v<long double> * part.from) +
                        " length = " + Tenth(part.length));
  }
  AddWords(words, "seam " + std::string(kDefaultDesignName) + " " + key + " " + InputsLine(inputs));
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
  WritePdf(BuildChamberModel(pdf->state, c.options), c.paper, QString::fromStdString(pdf->path));
  pdf->pages = TextLayout(pdf->path);
  return pdf;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The page's caption line, or an empty text.
std::string Caption(const TTextPage& page) {
  static const QRegularExpression caption(
      QStringLiteral("^(Header|Diffúzor|Belly|Konfúzor|Tailpipe)( \\d+/\\d+)? \u2014 "));
  for (const TTextLine& line : page.lines) {
    if (caption.match(QString::fromStdString(line.text)).hasMatch()) return line.text;
  }
  return {};
}

class Labels : public testing::TestWithParam<TLabelCase> {};

TWorkshopOptions Workshop(double thickness, double seam, std::optional<TFlatSize> max_part) {
  TWorkshopOptions options;
  options.thickness = thickness;
  options.seam = seam;
  options.max_part = max_part;
  return options;
}

// Each label of a pattern is printed once, whole, in the own area of the
// page that prints it: between its join lines and clear of the strip that
// the neighbour prints too, so that trimming along a join cuts no label.
TEST_P(Labels, EachStandsOnceAndWholeInItsPagesOwnArea) {
  const TLabelCase& param = GetParam();
  const std::unique_ptr<TPdf> pdf = WriteFor(param);
  // The parts as the captions name them, segments included.
  std::set<std::string> names;
  for (const TTextPage& page : pdf->pages) {
    const std::string caption = Caption(page);
    if (!caption.empty()) names.insert(caption.substr(0, caption.find(" \u2014 ")));
  }
  const std::vector<TShownPart> shown = ShownParts(pdf->state);
  const bool as_shown = param.options.thickness == 0 && !param.options.max_part;
  if (as_shown) {
    std::set<std::string> shown_names;
    for (const TShownPart& part : shown) shown_names.insert(part.name);
    EXPECT_EQ(names, shown_names);
  }
  for (const std::string& name : names) {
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
    const auto part = std::find_if(shown.begin(), shown.end(), [&](const TShownPart& p) { return p.name == name; });
    if (as_shown && part != shown.end()) {
      EXPECT_EQ(found, ExpectedLabelWords(*part, pdf->state.inputs)) << "a label is missing, cut or printed twice";
    } else {
      // Developed otherwise, a part still carries its name, its seam edge's
      // and the design's label once.
      std::multiset<std::string> expected;
      AddWords(expected, name + " seam " + kDefaultDesignName + " ford szog seb d1 d3 d5 l1 l5 dsz ksz");
      for (const std::string& word : expected) {
        EXPECT_EQ(found.count(word), expected.count(word)) << "\"" << word << "\"";
      }
    }
  }
}

// The side view's texts neither overlap each other nor any line, and stay
// on the page.
TEST_P(Labels, SideViewTextsStandClearOfEachOtherAndOfTheLines) {
  const std::unique_ptr<TPdf> pdf = WriteFor(GetParam());
  const TTextPage& page = pdf->pages.at(0);
  ExpectNoOverlaps(page, 1);
  const TImage lines = RenderWithoutText(pdf->path, 1, kLineDpi);
  for (const TTextLine& line : page.lines) {
    EXPECT_TRUE(OnPage(line.box, page)) << "\"" << line.text << "\" at " << Describe(line.box);
    for (const TTextWord& word : line.words) {
      EXPECT_EQ(InkUnder(lines, word.box, kLineDpi), 0)
          << "a line runs through \"" << word.text << "\" of \"" << line.text << "\" at " << Describe(word.box);
    }
  }
}

// Every text of every true-scale pattern page, the part's labels, the notes
// towards the neighbours and the page's own texts, stands clear of every
// line that ghostscript renders without the text: the cut outline, the
// etch marks and rolling lines, the dimension lines, the joins and their
// marks, the bars.
TEST_P(Labels, PatternPageTextsCrossNoLine) {
  const std::unique_ptr<TPdf> pdf = WriteFor(GetParam());
  const int last = static_cast<int>(pdf->pages.size());
  const std::vector<TImage> lines = RenderPagesWithoutText(pdf->path, 2, last, kPatternLineDpi);
  int checked = 0;
  for (int number = 2; number <= last; ++number) {
    const TTextPage& page = pdf->pages.at(static_cast<std::size_t>(number - 1));
    if (Caption(page).find(" \u2014 true scale 1:1 \u2014 ") == std::string::npos) continue;
    ++checked;
    const TImage& image = lines.at(static_cast<std::size_t>(number - 2));
    for (const TTextLine& line : page.lines) {
      for (const TTextWord& word : line.words) {
        EXPECT_EQ(InkUnder(image, word.box, kPatternLineDpi), 0)
            << "page " << number << ": a line runs through \"" << word.text << "\" of \"" << line.text << "\" at "
            << Describe(word.box);
      }
    }
  }
  EXPECT_GT(checked, 0);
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
    {"SheetAndSeamA4", {}, TPaper::A4, Workshop(1.5, 5, std::nullopt)},
    {"SplitLetter", {}, TPaper::Letter, Workshop(1, 10, TFlatSize{250, 250})},
    {"SplitWideA3", {{"d3", "4"}}, TPaper::A3, Workshop(2, 0, TFlatSize{400, 600})},
};

INSTANTIATE_TEST_SUITE_P(Designs, Labels, testing::ValuesIn(kLabelCases),
                         [](const testing::TestParamInfo<TLabelCase>& info) { return std::string(info.param.name); });

}  // namespace
