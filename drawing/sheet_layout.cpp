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
  const TBox bounds[] = {SectorBounds(figures[0].sector), SectorBounds(figures[1].sector)};
  // Side by side or one above the other, whichever keeps the sheet squarer:
  // a long diffuser then does not push the konfuzor metres from the origin.
  const double side_by_side = std::max(bounds[0].Width() + bounds[1].Width(), std::max(bounds[0].Height(), bounds[1].Height()));
  const double stacked = std::max(bounds[0].Height() + bounds[1].Height(), std::max(bounds[0].Width(), bounds[1].Width()));
  const bool across = side_by_side <= stacked;

  TSheet sheet;
  TPoint corner{kSheetMargin, kSheetMargin};
  TPoint extent{0, 0};
  for (int i = 0; i < 2; ++i) {
    const TBox& b = bounds[i];
    sheet.patterns.push_back({figures[i], {corner.x - b.x0, corner.y - b.y0}});
    extent = {std::max(extent.x, corner.x + b.Width()), std::max(extent.y, corner.y + b.Height())};
    if (across) {
      corner.x += b.Width() + kPatternGap;
    } else {
      corner.y += b.Height() + kPatternGap;
    }
  }
  sheet.width = std::ceil(extent.x + kSheetMargin);
  sheet.height = std::ceil(extent.y + kSheetMargin);
  return sheet;
}
