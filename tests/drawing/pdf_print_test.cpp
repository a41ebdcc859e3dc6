// The PDF asks viewers to print at actual size, and is whole for other
// readers: qpdf finds its catalog's viewer preference, poppler its pages.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <regex>
#include <utility>

#include "parts/drawing_error.h"
#include "drawing/print_scaling.h"
#include "drawing/write_pdf.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/design_for.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

// A value of qpdf's JSON: a reference "5 0 R" is followed to its object.
QJsonValue Resolved(const QJsonObject& objects, const QJsonValue& value) {
  const QString text = value.toString();
  if (text.endsWith(QStringLiteral(" R"))) return objects.value(QStringLiteral("obj:") + text).toObject()["value"];
  return value;
}

int PopplerPageCount(const std::string& pdf) {
  const TProcessResult info = RunProcess(PDFINFO, {pdf});
  EXPECT_EQ(info.exit_code, 0) << info.err;
  std::smatch pages;
  if (!std::regex_search(info.out, pages, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(pages[1]);
}

// Width and height in mm of one page, as poppler reads them.
std::pair<double, double> PopplerPageSize(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  const TProcessResult info = RunProcess(PDFINFO, {"-f", number, "-l", number, pdf});
  EXPECT_EQ(info.exit_code, 0) << info.err;
  std::smatch size;
  if (!std::regex_search(info.out, size, std::regex("size:\\s+([0-9.]+) x ([0-9.]+) pts"))) return {};
  return {std::stod(size[1]) * 25.4 / 72, std::stod(size[2]) * 25.4 / 72};
}

struct TPrintCase {
  const char* name;
  TTexts texts;
  TPaper paper;
  double width, height;  // mm of an upright sheet of the paper
};

void PrintTo(const TPrintCase& c, std::ostream* os) { *os << c.name; }

class PdfPrinting : public testing::TestWithParam<TPrintCase> {};

TEST_P(PdfPrinting, AsksForActualSizeAndStaysWhole) {
  const TDesignState state = DesignFor(GetParam().texts);
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  WritePdf(BuildChamberModel(state, {}), GetParam().paper, QString::fromStdString(pdf));

  const TProcessResult json = RunProcess(QPDF, {"--json", "--json-key=qpdf", pdf});
  ASSERT_EQ(json.exit_code, 0) << json.err;
  const QJsonObject objects = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                  .object()["qpdf"]
                                  .toArray()
                                  .at(1)
                                  .toObject();
  const QJsonObject trailer = objects["trailer"].toObject()["value"].toObject();
  const QJsonObject catalog = Resolved(objects, trailer["/Root"]).toObject();
  EXPECT_EQ(catalog["/Type"].toString(), "/Catalog");
  const QJsonObject preferences = Resolved(objects, catalog["/ViewerPreferences"]).toObject();
  EXPECT_EQ(preferences["/PrintScaling"].toString(), "/None");

  const TProcessResult check = RunProcess(QPDF, {"--check", pdf});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  // Every page is there with its text: the chamber page first, the cut list
  // last.
  const std::vector<std::string> texts = PageTexts(pdf);
  EXPECT_EQ(PopplerPageCount(pdf), static_cast<int>(texts.size()));
  ASSERT_GE(texts.size(), 3u);
  EXPECT_NE(OneLine(texts.front()).find("expansion chamber"), std::string::npos);
  EXPECT_NE(OneLine(texts.back()).find("cut list"), std::string::npos);

  // The chamber lies across the sheet, the patterns stand upright; Qt
  // gives a page size in whole points, a third of a millimetre at most.
  const TPrintCase& c = GetParam();
  const auto [first_width, first_height] = PopplerPageSize(pdf, 1);
  EXPECT_NEAR(first_width, c.height, 0.4);
  EXPECT_NEAR(first_height, c.width, 0.4);
  const auto [width, height] = PopplerPageSize(pdf, 2);
  EXPECT_NEAR(width, c.width, 0.4);
  EXPECT_NEAR(height, c.height, 0.4);
}

const TPrintCase kPrintCases[] = {
    {"DefaultA4", {}, TPaper::A4, 210, 297},
    {"TiledDiffuserLetter", {{"dsz", "2"}}, TPaper::Letter, 215.9, 279.4},
    {"Tabloid", {}, TPaper::Tabloid, 279.4, 431.8},
};

INSTANTIATE_TEST_SUITE_P(Designs, PdfPrinting, testing::ValuesIn(kPrintCases),
                         [](const testing::TestParamInfo<TPrintCase>& info) { return std::string(info.param.name); });

// Bytes that are not a whole PDF are refused, not repaired or passed on.
TEST(PdfPrinting, RefusesWhatIsNotAWholePdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("chamber.pdf");
  WritePdf(BuildChamberModel(DesignFor({}), {}), TPaper::A4, path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"text", "a chamber\n"},
      {"first half", whole.left(whole.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(WithActualSizePrinting(c.bytes), EDrawingError);
  }
}

}  // namespace
