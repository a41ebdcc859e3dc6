// Sizes far beyond any chamber (from a report, say) are refused with a
// clear error, or printed as too large, before they reach the integer
// counts of pages, tiles and pixels; under UndefinedBehaviorSanitizer these
// cases would abort on an overflow.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "parts/drawing_error.h"
#include "drawing/page_canvas.h"
#include "drawing/paper.h"
#include "drawing/tiling.h"
#include "drawing/write_pdf.h"
#include "drawing/write_svg.h"
#include "engine/cone_fields.h"
#include "engine/cone_sector.h"
#include "tests/drawing/exact_patterns.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

// The default design with every diameter and so every part `k` times larger
// (the parts are developed from the inputs), and its patterns shown scaled
// by `k` too: still patterns whose numbers agree, only `k` times larger. The
// chamber's lengths stay as shown, for the side view.
TDesignState ScaledPatterns(long double k) {
  TDesignState state = DesignFor({});
  state.inputs.d1 *= k;
  TExactPatterns exact = ExactPatterns(DesignFor({}).inputs);
  for (TConePattern* p : {&exact.diffuzor, &exact.konfuzor}) {
    for (const TConeField& field : kConeFields) {
      if (!IsAngle(field)) p->*field.value *= k;
    }
  }
  state.results.diffuzor = exact.diffuzor;
  state.results.konfuzor = exact.konfuzor;
  return state;
}

template <typename F>
std::string ErrorOf(F&& write) {
  try {
    write();
  } catch (const EDrawingError& e) {
    return e.what();
  }
  return {};
}

struct TLimitCase {
  const char* name;
  long double scale;
};

void PrintTo(const TLimitCase& c, std::ostream* os) { *os << c.name; }

class SheetTooLarge : public testing::TestWithParam<TLimitCase> {};

// 300 km is wider than the SVG's pixel count can hold; 1e30 times the
// default beyond any double's integer.
TEST_P(SheetTooLarge, IsRefusedByTheSvg) {
  const TDesignState state = ScaledPatterns(GetParam().scale);
  ASSERT_TRUE(CheckConeSector(state.results.diffuzor).sector) << CheckConeSector(state.results.diffuzor).problem;
  QTemporaryDir dir;
  EXPECT_NE(ErrorOf([&] { WriteSvg(BuildChamberModel(state, {}), dir.filePath("patterns.svg")); }).find("too large to draw"),
            std::string::npos);
  EXPECT_FALSE(QFile::exists(dir.filePath("patterns.svg")));
}

const TLimitCase kLimitCases[] = {
    {"ThreeHundredKilometres", 5e5L},
    {"BeyondAnyInteger", 1e30L},
};

INSTANTIATE_TEST_SUITE_P(Sizes, SheetTooLarge, testing::ValuesIn(kLimitCases),
                         [](const testing::TestParamInfo<TLimitCase>& info) { return std::string(info.param.name); });

// Just within the limit the sheet is written as always, as large as the
// patterns are.
TEST(SheetTooLarge, NotWhileItFits) {
  QTemporaryDir dir;
  const QString path = dir.filePath("patterns.svg");
  WriteSvg(BuildChamberModel(ScaledPatterns(1e3L), {}), path);
  QFile svg(path);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QRegularExpressionMatch size =
      QRegularExpression(R"(<svg [^>]*width="([^"]+)mm" height="([^"]+)mm")").match(QString::fromUtf8(svg.readAll()));
  ASSERT_TRUE(size.hasMatch());
  EXPECT_GT(std::max(size.captured(1).toDouble(), size.captured(2).toDouble()), 4e5);
}

// On paper a pattern that large is not tiled but said to be too large;
// one beyond the largest drawing is refused, naming it.
TEST(PdfTooLarge, PatternGetsItsTooLargePage) {
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chamber.pdf").toStdString();
  EXPECT_NE(ErrorOf([&] {
              WritePdf(BuildChamberModel(ScaledPatterns(1e30L), {}), TPaper::A4, QString::fromStdString(pdf));
            }).find("Header is too large to draw"),
            std::string::npos);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  const TDesignState state = ScaledPatterns(1e3L);
  WritePdf(BuildChamberModel(state, {}), TPaper::A4, QString::fromStdString(pdf));
  const std::vector<std::string> pages = PageTexts(pdf);
  // Each cone on one page of its own, which says so.
  for (const std::string cone : {"Diffúzor", "Konfúzor"}) {
    const std::string caption = cone + " \u2014 ";
    int own = 0;
    for (const std::string& page : pages) {
      if (OneLine(page).find(caption) == std::string::npos) continue;
      ++own;
      EXPECT_NE(OneLine(page).find(caption + "not printed at true scale"), std::string::npos) << cone;
    }
    EXPECT_EQ(own, 1) << cone;
  }
}

// A chamber far longer than any, as a report could give it, is refused
// before its side view is drawn.
TEST(PdfTooLarge, ChamberIsRefused) {
  TDesignState state = DesignFor({});
  state.results.L2 = 1e32L;
  QTemporaryDir dir;
  const std::string error = ErrorOf([&] { WritePdf(BuildChamberModel(state, {}), TPaper::A4, dir.filePath("chamber.pdf")); });
  EXPECT_NE(error.find("too large to draw"), std::string::npos) << error;
}

// The tiling refuses, rather than counts, cells of a pattern beyond any
// page count, and one whose size is not a number.
TEST(TilingTooLarge, GivesNoTiling) {
  QImage device(8, 8, QImage::Format_RGB32);
  const TPageZones zones = PageZones(TPaper::A4, QPageLayout::Portrait);
  const TPrintPage page{zones.content.width(), zones.content.height(), kTileOverlap};
  const TConePattern values = DesignFor({}).results.diffuzor;
  for (const double outer :
       {1e200, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    const TPatternFigure figure = PatternFigure("cone", values, TConeSector{outer, outer / 2, 30});
    EXPECT_FALSE(TilePattern(figure, MeasureOn(device), page, 400)) << outer;
  }
}

}  // namespace
