#include "drawing/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "drawing/belly_warning.h"
#include "parts/design_sectors.h"
#include "drawing/drawing_limits.h"

namespace zelvanor {

namespace {

constexpr double kSheetMargin = 10;
constexpr double kPatternGap = 20;
// Room for a line of warning: its height and, generously, the width of one
// character, both per mm of font size.
constexpr double kLineHeightPerEm = 1.25;
constexpr double kCharWidthPerEm = 0.62;

}  // namespace

TSheet LayOutSheet(const TDesignResults& results) {
  const TDesignSectors sectors = DesignSectors(results);
  const TPatternFigure figures[] = {PatternFigure(QStringLiteral("Diffúzor"), results.diffuzor, sectors.diffuzor),
                                    PatternFigure(QStringLiteral("Konfúzor"), results.konfuzor, sectors.konfuzor)};
  const TBox bounds[] = {SectorBounds(figures[0].sector), SectorBounds(figures[1].sector)};
  // Side by side or one above the other, whichever keeps the sheet squarer:
  // a long diffuser then does not push the konfuzor metres from the origin.
  const double side_by_side =
      std::max(bounds[0].Width() + bounds[1].Width(), std::max(bounds[0].Height(), bounds[1].Height()));
  const double stacked =
      std::max(bounds[0].Height() + bounds[1].Height(), std::max(bounds[0].Width(), bounds[1].Width()));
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
  // The warning stands above the patterns, where a reader starts.
  sheet.warning = NegativeBellyWarningLines(results);
  if (!sheet.warning.isEmpty()) {
    qsizetype longest = 0;
    for (const QString& line : sheet.warning) longest = std::max(longest, line.size());
    const double bottom = extent.y + kPatternGap / 2;
    sheet.warning_box = {kSheetMargin, bottom,
                         kSheetMargin + static_cast<double>(longest) * kCharWidthPerEm * kSheetWarningEm,
                         bottom + static_cast<double>(sheet.warning.size()) * kLineHeightPerEm * kSheetWarningEm};
    extent = {std::max(extent.x, sheet.warning_box.x1), sheet.warning_box.y1};
  }
  sheet.width = std::ceil(extent.x + kSheetMargin);
  sheet.height = std::ceil(extent.y + kSheetMargin);
  CheckDrawingSize(sheet.width, "a sheet width");
  CheckDrawingSize(sheet.height, "a sheet height");
  return sheet;
}

}  // namespace zelvanor
