// The PDF's pages of the chamber's parts, read back from the file: a
// cylinder's rectangle measured on its rendered page, the first page's
// inputs and conventions, the cut list's sums and the stock sheets' scale,
// against sizes this test works out from the values the design shows.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/write_pdf.h"
#include "tests/support/closed_form_design.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/design_for.h"
#include "tests/support/text_lines.h"

using namespace zelvanor;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TRgb Rgb(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

struct TWritten {
  QTemporaryDir dir;
  std::string path;
  TDesignState state;
};

std::unique_ptr<TWritten> Write(const TTexts& texts, const TWorkshopOptions& options, TPaper paper = TPaper::A4) {
  auto written = std::make_unique<TWritten>();
  std::vector<std::string> messages;
  written->state = DesignFor(texts, &messages);
  written->path = written->dir.filePath("chamber.pdf").toStdString();
  WritePdf(BuildChamberModel(written->state, options), paper, QString::fromStdString(written->path));
  return written;
}

// Pages (from 1) whose text holds `caption`.
std::vector<int> PagesWith(const std::vector<std::string>& texts, const std::string& caption) {
  std::vector<int> pages;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (Contains(OneLine(texts[i]), caption)) pages.push_back(static_cast<int>(i) + 1);
  }
  return pages;
}

// The middle of the pixels of one colour along x or y, and their extent.
struct TInkSpread {
  int count = 0;
  double mean_x = 0;
  double mean_y = 0;
  int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
};

TInkSpread InkOf(const TImage& image, TRgb color) {
  TInkSpread ink;
  double sx = 0, sy = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!(image.At(x, y) == color)) continue;
      ++ink.count;
      sx += x + 0.5;
      sy += y + 0.5;
      ink.x0 = std::min(ink.x0, x);
      ink.x1 = std::max(ink.x1, x);
      ink.y0 = std::min(ink.y0, y);
      ink.y1 = std::max(ink.y1, y);
    }
  }
  if (ink.count) {
    ink.mean_x = sx / ink.count;
    ink.mean_y = sy / ink.count;
  }
  return ink;
}

struct TCylinderCase {
  const char* name;
  TTexts texts;
  TWorkshopOptions options;
};

void PrintTo(const TCylinderCase& c, std::ostream* os) { *os << c.name; }

class CylinderPage : public testing::TestWithParam<TCylinderCase> {};

// The tailpipe fits one page untilted: its first side (green) and its seam
// side (teal) stand the mid-surface circumference plus the seam apart, its
// ends (blue, red) the length; the seam line (dashed etch) the
// circumference from the first side.
TEST_P(CylinderPage, RectangleAtTrueScale) {
  const TCylinderCase& param = GetParam();
  const auto pdf = Write(param.texts, param.options);
  const std::vector<std::string> texts = PageTexts(pdf->path);
  const std::vector<int> pages = PagesWith(texts, "Tailpipe \u2014 true scale 1:1 \u2014 whole pattern on this page");
  ASSERT_EQ(pages.size(), 1u);
  constexpr int kDpi = 300;
  const double mm = 25.4 / kDpi;
  const TImage image = RenderPages(pdf->path, pages[0], pages[0], kDpi).at(0);

  const TDesignResults& r = pdf->state.results;
  const long double s = param.options.thickness;
  const double circumference = static_cast<double>(kPi * (r.D5 + s));
  const double length = static_cast<double>(r.L5);
  const TInkSpread first = InkOf(image, Rgb(InkColor(TInk::FirstEdge)));
  const TInkSpread seam_side = InkOf(image, Rgb(InkColor(TInk::SecondEdge)));
  const TInkSpread port_end = InkOf(image, Rgb(InkColor(TInk::InnerArc)));
  const TInkSpread far_end = InkOf(image, Rgb(InkColor(TInk::OuterArc)));
  ASSERT_GT(first.count, 0);
  ASSERT_GT(seam_side.count, 0);
  ASSERT_GT(port_end.count, 0);
  ASSERT_GT(far_end.count, 0);
  // Upright: the sides are vertical lines of the stroke's width.
  EXPECT_LE((first.x1 - first.x0 + 1) * mm, 0.6);
  EXPECT_LE((port_end.y1 - port_end.y0 + 1) * mm, 0.6);
  EXPECT_NEAR((seam_side.mean_x - first.mean_x) * mm, circumference + param.options.seam, 0.2);
  // The port-side end is at y = 0 of the part, lowest on the page.
  EXPECT_NEAR((port_end.mean_y - far_end.mean_y) * mm, length, 0.2);
  const TInkSpread etch = InkOf(image, Rgb(InkColor(TInk::Etch)));
  ASSERT_GT(etch.count, 0) << "no match marks";
  if (param.options.seam > 0) {
    // The seam line is the rightmost etch, from end to end.
    EXPECT_NEAR((etch.x1 + 0.5 - first.mean_x) * mm, circumference + 0.1, 0.25);
    EXPECT_NEAR((etch.y1 - etch.y0 + 1) * mm, length, 0.5);
  } else {
    EXPECT_LT(etch.x1 * mm, seam_side.mean_x * mm - 1) << "an etch line on the seam edge";
  }

  // Its sizes in the units asked for; the drawing stays in millimetres.
  const bool inches = param.options.units == TUnits::Inches;
  const auto label = [&](long double mm) {
    return inches ? FixedText(mm / 25.4L, 3).toStdString() + " in" : Tenths(mm).toStdString();
  };
  const auto dimension = [&](long double mm) { return label(mm) + (inches ? "" : " mm"); };
  const std::string text = OneLine(texts[static_cast<std::size_t>(pages[0] - 1)]);
  for (const std::string& expected :
       {"circumference = " + label(kPi * (r.D5 + s)), "length = " + label(r.L5), std::string("seam"),
        "Tailpipe: inside \u00D8 " + dimension(r.D5) + ", length " + dimension(r.L5)}) {
    EXPECT_TRUE(Contains(text, expected)) << expected;
  }
}

TWorkshopOptions Options(double thickness, double seam, TUnits units = TUnits::Millimetres) {
  TWorkshopOptions options;
  options.thickness = thickness;
  options.seam = seam;
  options.units = units;
  return options;
}

const TCylinderCase kCylinderCases[] = {
    {"NoSheetNoSeam", {}, {}},
    {"Sheet1_5", {}, Options(1.5, 0)},
    {"Sheet1Seam5", {}, Options(1, 5)},
    {"WideTailpipeSeam5", {{"d5", "1,2"}, {"l5", "4"}}, Options(1.5, 5)},
    {"InchesSeam5", {}, Options(1.5, 5, TUnits::Inches)},
};

INSTANTIATE_TEST_SUITE_P(Options, CylinderPage, testing::ValuesIn(kCylinderCases),
                         [](const testing::TestParamInfo<TCylinderCase>& info) {
                           return std::string(info.param.name);
                         });

// The first page names the design, its ten inputs and how the parts were
// developed, with the options' values.
TEST(PartPagesFirstPage, SaysInputsAndConventions) {
  TWorkshopOptions options = Options(1.5, 5);
  options.name = "Test pipe";
  const auto pdf = Write({}, options);
  const std::string first = OneLine(PageTexts(pdf->path).at(0));
  for (const std::string& part :
       {std::string("Test pipe \u2014 expansion chamber"), std::string("Sheet thickness 1.5 mm"),
        std::string("seam allowance of 5.0 mm"), std::string("Diameters are inside (gas side)"),
        std::string("mid-surface"), std::string("D + s/cos \u03B1"), std::string("rolling lines every 15.0\u00B0"),
        std::string("Cone patterns, inside")}) {
    EXPECT_TRUE(Contains(first, part)) << part;
  }
  for (const char* name : {"(ford)", "(szog)", "(seb)", "(d1)", "(d3)", "(d5)", "(l1)", "(l5)", "(dsz)", "(ksz)"}) {
    EXPECT_TRUE(Contains(first, name)) << name;
  }
  // Its list of pages names every part and the cut list.
  for (const char* part : {"Header", "Diffúzor", "Belly", "Konfúzor", "Tailpipe", "cut list"}) {
    EXPECT_TRUE(Contains(first, part)) << part;
  }
}

// A belly of negative length is left out; the warning stays on every page
// of the other parts.
TEST(PartPagesFirstPage, LeavesOutANegativeBelly) {
  const auto pdf = Write({{"ford", "30000"}}, {});
  const std::vector<std::string> texts = PageTexts(pdf->path);
  EXPECT_TRUE(PagesWith(texts, "Belly \u2014").empty());
  EXPECT_FALSE(Contains(OneLine(texts.at(0)), "Belly,"));
  for (const char* part : {"Header", "Diffúzor", "Konfúzor", "Tailpipe"}) {
    const std::vector<int> pages = PagesWith(texts, std::string(part) + " \u2014 true scale");
    ASSERT_FALSE(pages.empty()) << part;
    for (const int page : pages) {
      EXPECT_TRUE(Contains(OneLine(texts[static_cast<std::size_t>(page - 1)]), "L3 is negative")) << part << page;
    }
  }
}

// A number of the page's text that ends a word, unit dropped.
std::optional<double> Number(const std::string& word) {
  bool ok = false;
  const double value = QString::fromStdString(word).toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

struct TCutRow {
  std::string part;
  double width = 0;
  double height = 0;
  double outline = 0;
  double area = 0;
};

// "Belly 241.3 × 282.3 mm 1047.2 mm 68116.9 mm²", as pdftotext writes a
// row of the table.
std::optional<TCutRow> ParseRow(const std::string& line) {
  static const QRegularExpression row(
      QStringLiteral("^(.+?) ([0-9.]+) \u00D7 ([0-9.]+) mm ([0-9.]+) mm ([0-9.]+) mm\u00B2$"));
  const QRegularExpressionMatch m = row.match(QString::fromStdString(line));
  if (!m.hasMatch()) return std::nullopt;
  return TCutRow{m.captured(1).toStdString(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                 m.captured(4).toDouble(), m.captured(5).toDouble()};
}

// The words of a page in rows, each row's words left to right: poppler
// splits a table's row into several lines.
std::vector<std::vector<TTextWord>> Rows(const TTextPage& page) {
  std::vector<TTextWord> words;
  for (const TTextLine& line : page.lines) words.insert(words.end(), line.words.begin(), line.words.end());
  std::sort(words.begin(), words.end(), [](const TTextWord& a, const TTextWord& b) { return a.box.y0 < b.box.y0; });
  std::vector<std::vector<TTextWord>> rows;
  for (const TTextWord& word : words) {
    const double middle = (word.box.y0 + word.box.y1) / 2;
    if (rows.empty() || middle > rows.back().front().box.y1) rows.emplace_back();
    rows.back().push_back(word);
  }
  for (auto& row : rows) {
    std::sort(row.begin(), row.end(), [](const TTextWord& a, const TTextWord& b) { return a.box.x0 < b.box.x0; });
  }
  return rows;
}

std::string Joined(const std::vector<TTextWord>& row) {
  std::string text;
  for (const TTextWord& word : row) text += (text.empty() ? "" : " ") + word.text;
  return text;
}

// The cut list's rows add up to its total, and each cylinder's row is its
// rectangle of mid-surface circumference plus seam by length.
TEST(PartPagesCutList, RowsAddUpAndCylindersMeasure) {
  const TWorkshopOptions options = Options(1.5, 5);
  const auto pdf = Write({}, options);
  const std::vector<TTextPage> layout = TextLayout(pdf->path);
  std::map<std::string, TCutRow> rows;
  std::optional<double> total;
  std::string thickness;
  int list_pages = 0;
  for (const TTextPage& page : layout) {
    bool list = false;
    for (const TTextLine& line : page.lines) list = list || Contains(line.text, "\u2014 cut list");
    if (!list) continue;
    ++list_pages;
    for (const std::vector<TTextWord>& words : Rows(page)) {
      const std::string line = Joined(words);
      if (const std::optional<TCutRow> row = ParseRow(line)) rows[row->part] = *row;
      if (line.rfind("Total sheet area ", 0) == 0 && words.size() == 5) total = Number(words[3].text);
      if (line.rfind("Sheet thickness ", 0) == 0) thickness = line;
    }
  }
  ASSERT_EQ(list_pages, 1);
  ASSERT_TRUE(total);
  EXPECT_TRUE(Contains(thickness, "Sheet thickness 1.5 mm")) << thickness;
  ASSERT_EQ(rows.size(), 5u);
  double sum = 0;
  for (const auto& [name, row] : rows) sum += row.area;
  // Each row rounds to a tenth.
  EXPECT_NEAR(*total, sum, 0.05 * static_cast<double>(rows.size() + 1));

  const TClosedFormDesign r = ClosedFormDesign(pdf->state.inputs);
  const std::pair<const char*, std::pair<long double, long double>> cylinders[] = {
      {"Header", {r.D1, r.L1}}, {"Belly", {r.D3, r.L3}}, {"Tailpipe", {r.D5, r.L5}}};
  for (const auto& [name, size] : cylinders) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(rows.count(name));
    const TCutRow& row = rows[name];
    const double w = static_cast<double>(kPi * (size.first + options.thickness)) + options.seam;
    const double h = static_cast<double>(size.second);
    EXPECT_NEAR(row.width, w, 0.06);
    EXPECT_NEAR(row.height, h, 0.06);
    EXPECT_NEAR(row.outline, 2 * (w + h), 0.06);
    EXPECT_NEAR(row.area, w * h, 0.06 + 0.05 * (w + h));
  }
}

// With a stock size, every part stands on exactly one stock sheet page, the
// sheet drawn to the scale its caption states.
TEST(PartPagesStock, EachPartOnOneSheetAtTheStatedScale) {
  TWorkshopOptions options = Options(1, 0);
  options.stock = TFlatSize{1000, 500};
  const auto pdf = Write({}, options);
  const std::vector<std::string> texts = PageTexts(pdf->path);
  static const QRegularExpression caption(
      QStringLiteral("stock sheet (\\d+) of (\\d+) \u2014 1000.0 \u00D7 500.0 mm \u2014 scale 1:([0-9.]+)"));
  std::multiset<std::string> named;
  int stock_sheets = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRegularExpressionMatch m = caption.match(QString::fromStdString(OneLine(texts[i])));
    if (!m.hasMatch()) continue;
    ++stock_sheets;
    EXPECT_EQ(m.captured(1).toInt(), stock_sheets);
    for (const char* part : {"Header", "Diffúzor", "Belly", "Konfúzor", "Tailpipe"}) {
      if (Contains(texts[i], part)) named.insert(part);
    }
    // The stock sheet's outline, in black, measures the stock at the scale.
    constexpr int kDpi = 200;
    const TImage image = RenderPages(pdf->path, static_cast<int>(i) + 1, static_cast<int>(i) + 1, kDpi).at(0);
    const TInkSpread black = InkOf(image, {0, 0, 0});
    ASSERT_GT(black.count, 0);
    const double n = m.captured(3).toDouble();
    const double mm = 25.4 / kDpi;
    EXPECT_NEAR((black.x1 - black.x0 + 1) * mm, 1000 / n + 0.35, 0.3);
    EXPECT_NEAR((black.y1 - black.y0 + 1) * mm, 500 / n + 0.35, 0.3);
    // Every part's outline lies inside the sheet's.
    const TInkSpread parts = InkOf(image, Rgb(InkColor(TInk::OuterArc)));
    ASSERT_GT(parts.count, 0);
    EXPECT_GE(parts.x0, black.x0);
    EXPECT_LE(parts.x1, black.x1);
    EXPECT_GE(parts.y0, black.y0);
    EXPECT_LE(parts.y1, black.y1);
  }
  ASSERT_GT(stock_sheets, 0);
  EXPECT_EQ(named, (std::multiset<std::string>{"Header", "Diffúzor", "Belly", "Konfúzor", "Tailpipe"}));
  EXPECT_TRUE(Contains(OneLine(texts.at(0)), CountOf(stock_sheets, "stock sheet", "stock sheets").toStdString()));
}

}  // namespace
