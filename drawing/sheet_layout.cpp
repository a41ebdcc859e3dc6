#include "drawing/sheet_layout.h"

#include <cmath>

#include "drawing/design_sectors.h"

namespace {

constexpr double kSheetMargin = 10;
constexpr double kPatternGap = 20;

}  // namespace

TSheet LayOutSheet(const TDesignResults& results) {
  const TDesignSectors sectors = DesignSectors(results);
  const TPatternFigure figures[] = {PatternFigure(QStringLiteral("Diffúzor"), results.diffuzor, sectors.diffuzor),
                                    PatternFigure(QStringLiteral("Konfúzor"), results.konfuzor, sectors.konfuzor)};
  TSheet sheet;
  double x = kSheetMargin;
  double tallest = 0;
  for (const TPatternFigure& figure : figures) {
    const TBox bounds = SectorBounds(figure.sector);
    sheet.patterns.push_back({figure, {x - bounds.x0, kSheetMargin - bounds.y0}});
    x += bounds.Width() + kPatternGap;
    tallest = std::max(tallest, bounds.Height());
  }
  sheet.width = std::ceil(x - kPatternGap + kSheetMargin);
  sheet.height = std::ceil(tallest + 2 * kSheetMargin);
  return sheet;
}
