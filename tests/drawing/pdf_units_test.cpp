// The PDF in the units a run asks for, read back from the file: in inches
// every length the first page prints is the shown millimetre value / 25.4
// to the thousandth, no millimetre figure is left on any page but the
// calibration bars' 100 mm, and no text runs into another or into a line;
// in millimetres the first page is word for word and box for box the page
// it always was.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pdf_tools.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

constexpr long double kMmPerInch = 25.4L;
// A thousandth printed from the exact quotient is at most half of one off.
constexpr long double kHalfThousandth = 0.0005L + 1e-12L;

struct TDesignCase {
  const char* name;
  std::vector<std::string> options;  // besides --pdf and --units
};

void PrintTo(const TDesignCase& c, std::ostream* os) { *os << c.name; }

const TDesignCase kDesigns[] = {
    {"Default", {}},
    {"NegativeBelly", {"ford=30000"}},
    {"ThickSheetThinTailpipe", {"d1=45", "d5=0.1", "dsz=12", "--sheet", "1.5", "--seam", "5", "--name", "Left pipe"}},
    {"LargeEngineOnTabloid", {"d1=60", "ford=9000", "ksz=30", "--paper", "Tabloid"}},
};

struct TRun {
  QTemporaryDir dir;
  std::string pdf = dir.filePath("chamber.pdf").toStdString();
  QJsonObject state;  // the driver's --json "state": inputs and results as shown
};

std::unique_ptr<TRun> Draw(const std::vector<std::string>& options, const char* units) {
  auto run = std::make_unique<TRun>();
  std::vector<std::string> arguments{"--separator", ".", "--json", "--units", units, "--pdf", run->pdf};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const TProcessResult result = RunProcess(ZELVANOR_CLI, arguments);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  run->state = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object().value("state").toObject();
  return run;
}

long double Shown(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(key);
  EXPECT_TRUE(value.isString()) << key;
  return std::stold(value.toString().toStdString());
}

// A printed length in inches: the shown millimetres / 25.4 with three decimals.
void ExpectInches(const std::string& printed, long double mm, const std::string& what) {
  static const QRegularExpression kThousandths(QStringLiteral("^-?\\d+\\.\\d{3}$"));
  EXPECT_TRUE(kThousandths.match(QString::fromStdString(printed)).hasMatch()) << what << ": " << printed;
  EXPECT_LE(std::abs(std::stold(printed) - mm / kMmPerInch), kHalfThousandth)
      << what << ": " << printed << " for " << static_cast<double>(mm) << " mm";
}

double Middle(const TTextBox& box) { return (box.y0 + box.y1) / 2; }

const TTextWord* FindWord(const TTextPage& page, const std::string& text, double below = -1) {
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      if (word.text == text && word.box.y0 > below) return &word;
    }
  }
  return nullptr;
}

// The words on the row of `label`, right of it and left of `right_edge`, in
// order.
std::vector<std::string> RowRightOf(const TTextPage& page, const TTextWord& label, double right_edge) {
  std::vector<const TTextWord*> row;
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      const bool same_row = word.box.y0 < Middle(label.box) && word.box.y1 > Middle(label.box);
      if (same_row && word.box.x0 > label.box.x1 && word.box.x1 < right_edge) row.push_back(&word);
    }
  }
  std::sort(row.begin(), row.end(), [](const TTextWord* a, const TTextWord* b) { return a->box.x0 < b->box.x0; });
  std::vector<std::string> texts;
  for (const TTextWord* word : row) texts.push_back(word->text);
  return texts;
}

// The label of a table's row: the word `text` in the title's column, under
// the title.
const TTextWord* RowLabel(const TTextPage& page, const std::string& text, const TTextWord& title) {
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      if (word.text == text && std::abs(word.box.x0 - title.box.x0) < 0.5 && word.box.y0 > title.box.y1) return &word;
    }
  }
  return nullptr;
}

class FirstPageInInches : public testing::TestWithParam<TDesignCase> {};

TEST_P(FirstPageInInches, EveryLengthIsTheShownMillimetresInInches) {
  const std::unique_ptr<TRun> run = Draw(GetParam().options, "in");
  const QJsonObject inputs = run->state.value("inputs").toObject();
  const QJsonObject results = run->state.value("results").toObject();
  ASSERT_FALSE(results.isEmpty());
  const TTextPage page = TextLayout(run->pdf).at(0);
  const std::string text = OneLine(PageTexts(run->pdf).at(0));
  EXPECT_NE(text.find("\u2014 dimensions in inches"), std::string::npos) << text;

  // The side view: each dimension once, with its unit.
  const std::map<std::string, long double> view{
      {"D1", Shown(inputs, "d1")}, {"D3", Shown(results, "D3")}, {"D5", Shown(results, "D5")},
      {"L1", Shown(results, "L1")}, {"L2", Shown(results, "L2")}, {"L3", Shown(results, "L3")},
      {"L4", Shown(results, "L4")}, {"L5", Shown(results, "L5")}, {"L", Shown(results, "L")},
      {"Lr", Shown(results, "Lr")}};
  for (const auto& [symbol, mm] : view) {
    const QRegularExpression pattern(QStringLiteral("(?:^| )%1 = (\\S+) in\\b").arg(QString::fromStdString(symbol)));
    QRegularExpressionMatchIterator matches = pattern.globalMatch(QString::fromStdString(text));
    ASSERT_TRUE(matches.hasNext()) << symbol << " in " << text;
    ExpectInches(matches.next().captured(1).toStdString(), mm, "view " + symbol);
    EXPECT_FALSE(matches.hasNext()) << symbol << " twice";
  }

  // The chamber table: its unit in the title, the numbers alone.
  const TTextWord* chamber = FindWord(page, "Chamber,");
  const TTextWord* cones = FindWord(page, "Cone");
  const TTextWord* pages = FindWord(page, "Pages");
  ASSERT_TRUE(chamber && cones && pages);
  EXPECT_EQ(RowRightOf(page, *chamber, cones->box.x0), std::vector<std::string>{"in"});
  for (const char* symbol : {"D3", "D5", "L1", "L2", "L3", "L4", "L5", "L", "Lr"}) {
    const TTextWord* label = RowLabel(page, symbol, *chamber);
    ASSERT_TRUE(label) << symbol;
    const std::vector<std::string> row = RowRightOf(page, *label, cones->box.x0);
    ASSERT_EQ(row.size(), 1u) << symbol;
    ExpectInches(row[0], Shown(results, symbol), std::string("chamber table ") + symbol);
  }

  // The cone tables: the lengths in inches, the sweep t in degrees as shown.
  const QJsonObject diffuzor = results.value("diffuzor").toObject();
  const QJsonObject konfuzor = results.value("konfuzor").toObject();
  for (const char* letter : {"t", "a", "b", "c", "d", "e", "f", "g"}) {
    SCOPED_TRACE(std::string("cone table ") + letter);
    const TTextWord* label = RowLabel(page, letter, *cones);
    ASSERT_TRUE(label);
    const std::vector<std::string> row = RowRightOf(page, *label, pages->box.x0);
    ASSERT_EQ(row.size(), 3u);
    if (std::string(letter) == "t") {
      EXPECT_EQ(row[0], "(\u00B0)");
      EXPECT_NEAR(std::stod(row[1]), static_cast<double>(Shown(diffuzor, letter)), 1e-9);
      EXPECT_NEAR(std::stod(row[2]), static_cast<double>(Shown(konfuzor, letter)), 1e-9);
      continue;
    }
    EXPECT_EQ(row[0], "(in)");
    ExpectInches(row[1], Shown(diffuzor, letter), "diffuzor");
    ExpectInches(row[2], Shown(konfuzor, letter), "konfuzor");
  }

  // Of the inputs only D1 is a length.
  const TTextWord* d1 = FindWord(page, "(d1)");
  ASSERT_TRUE(d1);
  const std::vector<std::string> d1_row = RowRightOf(page, *d1, chamber->box.x0);
  ASSERT_EQ(d1_row.size(), 2u);
  ExpectInches(d1_row[0], Shown(inputs, "d1"), "input D1");
  EXPECT_EQ(d1_row[1], "in");
  for (const char* other : {"(d3)", "(d5)", "(l1)", "(l5)"}) {
    const TTextWord* label = FindWord(page, other);
    ASSERT_TRUE(label) << other;
    EXPECT_EQ(RowRightOf(page, *label, chamber->box.x0).size(), 1u) << other << " has no unit";
  }

  // A negative belly says its length in inches too.
  const long double l3 = Shown(results, "L3");
  const QRegularExpressionMatch warning =
      QRegularExpression(QStringLiteral("L3 is negative \\((\\S+) in\\)")).match(QString::fromStdString(text));
  EXPECT_EQ(warning.hasMatch(), l3 < 0) << text;
  if (warning.hasMatch()) ExpectInches(warning.captured(1).toStdString(), l3, "warning");

  // No millimetre figure is left: only the calibration bars, which are
  // 100 mm in any units, are named in mm.
  std::string rest = text;
  const std::string bars = "check both 100 mm bars";
  ASSERT_NE(rest.find(bars), std::string::npos);
  rest.erase(rest.find(bars), bars.size());
  EXPECT_FALSE(QRegularExpression(QStringLiteral("\\bmm\\b")).match(QString::fromStdString(rest)).hasMatch())
      << rest;
}

// The longer inch texts still find free places: no word of the page meets
// another, and no line or stroke is drawn inside a word.
TEST_P(FirstPageInInches, NoTextMeetsAnotherOrALine) {
  const std::unique_ptr<TRun> run = Draw(GetParam().options, "in");
  const TTextPage page = TextLayout(run->pdf).at(0);
  std::vector<TTextWord> words;
  for (const TTextLine& line : page.lines) words.insert(words.end(), line.words.begin(), line.words.end());
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const TTextBox& a = words[i].box;
      const TTextBox& b = words[j].box;
      const bool overlap = std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
      EXPECT_FALSE(overlap) << words[i].text << " and " << words[j].text;
    }
  }
  constexpr int kDpi = 150;
  const TImage lines = RenderWithoutText(run->pdf, 1, kDpi);
  const double px_per_mm = kDpi / 25.4;
  for (const TTextWord& word : words) {
    // The glyphs' own box, a little inside the font's line height.
    const int x0 = static_cast<int>(std::ceil(word.box.x0 * px_per_mm));
    const int x1 = static_cast<int>(std::floor(word.box.x1 * px_per_mm));
    const int y0 = static_cast<int>(std::ceil((word.box.y0 + 0.2) * px_per_mm));
    const int y1 = static_cast<int>(std::floor((word.box.y1 - 0.2) * px_per_mm));
    int inked = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, lines.height); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, lines.width); ++x) {
        if (!(lines.At(x, y) == TRgb{255, 255, 255})) ++inked;
      }
    }
    EXPECT_EQ(inked, 0) << "a line inside " << word.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, FirstPageInInches, testing::ValuesIn(kDesigns),
                         [](const testing::TestParamInfo<TDesignCase>& info) { return std::string(info.param.name); });

// The other pages and files in inches too: the tiles' overlap, the
// warning of a negative belly on every page, the SVG and the DXF; the only
// millimetres left are the calibration bars' 100 mm.
TEST(EveryPageInInches, NoMillimetreFigureButTheBars) {
  const std::vector<std::string> options{"ford=30000", "--sheet", "1.5", "--seam", "5", "--stock", "1250x2500"};
  const std::unique_ptr<TRun> in_mm = Draw(options, "mm");
  std::vector<std::string> files = options;
  const std::string svg = in_mm->dir.filePath("parts.svg").toStdString();
  const std::string dxf = in_mm->dir.filePath("parts.dxf").toStdString();
  files.insert(files.end(), {"--svg", svg, "--dxf", dxf});
  const std::unique_ptr<TRun> in_inches = Draw(files, "in");
  const long double l3 = Shown(in_inches->state.value("results").toObject(), "L3");
  ASSERT_LT(l3, 0);

  const std::vector<std::string> mm_pages = PageTexts(in_mm->pdf);
  const std::vector<std::string> pages = PageTexts(in_inches->pdf);
  ASSERT_EQ(pages.size(), mm_pages.size());
  static const QRegularExpression kShare(QStringLiteral("Neighbouring pages share (\\S+) (mm|in)\\."));
  static const QRegularExpression kWarning(QStringLiteral("L3 is negative \\((\\S+) in\\)"));
  // A number with mm after it, or mm as a heading's or a column's unit.
  // (The upright bar's own "mm" stands alone, wherever the text flow puts
  // it.)
  static const QRegularExpression kMillimetres(QStringLiteral("(?<!\\S)(-?[\\d.]+) mm\\b|[(,] ?mm\\b"));
  int shares = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const QString text = QString::fromStdString(OneLine(pages[i]));
    const QRegularExpressionMatch share = kShare.match(text);
    if (share.hasMatch()) {
      ++shares;
      const QRegularExpressionMatch mm_share = kShare.match(QString::fromStdString(OneLine(mm_pages[i])));
      ASSERT_TRUE(mm_share.hasMatch());
      EXPECT_EQ(mm_share.captured(2), "mm");
      EXPECT_EQ(share.captured(2), "in");
      ExpectInches(share.captured(1).toStdString(), std::stold(mm_share.captured(1).toStdString()), "overlap");
    }
    const QRegularExpressionMatch warning = kWarning.match(text);
    ASSERT_TRUE(warning.hasMatch()) << text.toStdString();
    ExpectInches(warning.captured(1).toStdString(), l3, "warning");
    for (QRegularExpressionMatchIterator m = kMillimetres.globalMatch(text); m.hasNext();) {
      EXPECT_EQ(m.next().captured(1), "100") << text.toStdString();
    }
  }
  EXPECT_GT(shares, 0) << "no map page of tiles";

  for (const std::string& file : {svg, dxf}) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const QRegularExpressionMatch warning = kWarning.match(QString::fromStdString(bytes));
    ASSERT_TRUE(warning.hasMatch()) << file;
    ExpectInches(warning.captured(1).toStdString(), l3, file);
  }
}

// In millimetres the page keeps every word and every word's box of the
// page drawn before lengths could be printed in inches (pdftotext -bbox of
// its first page, kept in the fixtures).
struct TFixtureCase {
  const char* name;
  std::vector<std::string> options;
  const char* fixture;
};

void PrintTo(const TFixtureCase& c, std::ostream* os) { *os << c.name; }

class FirstPageInMillimetres : public testing::TestWithParam<TFixtureCase> {};

std::vector<std::string> WordLines(std::istream& in) {
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find("<word ");
    if (at != std::string::npos) words.push_back(line.substr(at));
  }
  return words;
}

TEST_P(FirstPageInMillimetres, IsThePageItWas) {
  const std::unique_ptr<TRun> run = Draw(GetParam().options, "mm");
  const TProcessResult text = RunProcess(PDFTOTEXT, {"-enc", "UTF-8", "-f", "1", "-l", "1", "-bbox", run->pdf, "-"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  std::istringstream drawn(text.out);
  std::ifstream kept(std::string(FIXTURES_DIR) + "/" + GetParam().fixture);
  ASSERT_TRUE(kept) << GetParam().fixture;
  const std::vector<std::string> expected = WordLines(kept);
  const std::vector<std::string> words = WordLines(drawn);
  ASSERT_GT(expected.size(), 200u);
  EXPECT_EQ(words, expected);
}

const TFixtureCase kFixtures[] = {
    {"Default", {}, "first_page_mm_default.txt"},
    {"NegativeBelly", {"ford=30000"}, "first_page_mm_negative_belly.txt"},
    {"ThickSheetThinTailpipe",
     {"d1=45", "d5=0.1", "dsz=12", "--sheet", "1.5", "--seam", "5", "--name", "Left pipe"},
     "first_page_mm_thick_sheet.txt"},
};

INSTANTIATE_TEST_SUITE_P(Designs, FirstPageInMillimetres, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<TFixtureCase>& info) { return std::string(info.param.name); });

}  // namespace
