#pragma once

// The PDF pages of one cone pattern at true scale: the pattern on one page
// when it fits, otherwise a map of the tiling followed by one page for each
// grid cell that the pattern reaches.

#include <QString>

#include <functional>
#include <optional>

#include "drawing/page_canvas.h"
#include "drawing/paper.h"
#include "drawing/pattern_figure.h"
#include "drawing/tiling.h"

namespace zelvanor {

// More pages than this are not printed: such a pattern is for the DXF.
inline constexpr int kMaxPatternPages = 400;

struct TPatternPlan {
  TPatternFigure figure;  // unturned
  TConePattern values;
  std::optional<TTiling> tiling;  // empty: too large to print
  TTileSheet sheet;
  int first_page = 0;  // PDF page number of its first page
  QString warning;     // said on each of its pages, as on the first page
};

TPatternPlan PlanPattern(const QString& name, const TConePattern& values, const TConeSector& sector,
                         const TPageZones& zones, const TTextMeasure& measure);

int PageCount(const TPatternPlan& plan);

// Draws the plan's pages; `next_page` starts each page, the first included.
void DrawPatternPages(TPageCanvas& canvas, const std::function<void()>& next_page, const TPatternPlan& plan,
                      const TPageZones& zones, TPaper paper);

// The two 100 mm bars, across and along the page, that tell whether the
// printer kept the scale both ways: in the footer and the side strip of a
// true-scale page's zones (TrueScaleZones).
void DrawCalibrationBar(TPageCanvas& canvas, const TPageZones& zones);

}  // namespace zelvanor
