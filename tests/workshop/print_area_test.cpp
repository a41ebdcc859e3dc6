// A printer that would cut off part of a page is named before printing:
// its paper smaller than the design's, or its margins wider than the edge
// every page keeps clear.

#include <gtest/gtest.h>

#include <QLocale>

#include "workshop/print_area.h"

using namespace zelvanor;

namespace {

struct TPrinterCase {
  const char* name;
  QSizeF paper;  // mm, as the printer gives it
  QMarginsF margins;
  TPaper design;
  const char* says;  // nullptr: prints whole
};

void PrintTo(const TPrinterCase& c, std::ostream* os) { *os << c.name; }

class PrintArea : public testing::TestWithParam<TPrinterCase> {};

TEST_P(PrintArea, NamesWhatWouldBeLost) {
  const TPrinterCase& c = GetParam();
  const std::string problem = PrintAreaProblem(c.paper, c.margins, c.design).toStdString();
  if (c.says == nullptr) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrintArea,
    testing::Values(
        TPrinterCase{"usual margins", {210, 297}, {4.2, 4.2, 4.2, 6.5}, TPaper::A4, nullptr},
        TPrinterCase{"paper given landscape", {297, 210}, {0, 0, 0, 0}, TPaper::A4, nullptr},
        TPrinterCase{"margins at the pages' own edge", {210, 297}, {8, 8, 8, 8}, TPaper::A4, nullptr},
        TPrinterCase{"larger paper", {297, 420}, {5, 5, 5, 5}, TPaper::A4, nullptr},
        TPrinterCase{"a wide bottom margin", {210, 297}, {4, 4, 4, 9.5}, TPaper::A4, "leaves 9.5 mm"},
        TPrinterCase{"a wide left margin", {279.4, 431.8}, {12.7, 5, 5, 5}, TPaper::Tabloid, "leaves 12.7 mm"},
        TPrinterCase{"Letter paper for A4 pages", {215.9, 279.4}, {4, 4, 4, 4}, TPaper::A4, "(216 × 279 mm)"},
        TPrinterCase{"A4 paper for A3 pages", {210, 297}, {0, 0, 0, 0}, TPaper::A3, "design's A3 (297 × 420 mm)"}),
    [](const testing::TestParamInfo<TPrinterCase>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// Sizes are written as the window writes its numbers.
TEST(PrintArea, WritesSizesInTheWindowsNumbers) {
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  const std::string margin = PrintAreaProblem({210, 297}, {4, 4, 4, 9.5}, TPaper::A4).toStdString();
  const std::string paper = PrintAreaProblem({215.9, 279.4}, {4, 4, 4, 4}, TPaper::A4).toStdString();
  QLocale::setDefault(QLocale::c());
  EXPECT_NE(margin.find("leaves 9,5 mm"), std::string::npos) << margin;
  EXPECT_NE(paper.find("(216 × 279 mm)"), std::string::npos) << paper;
}

}  // namespace
