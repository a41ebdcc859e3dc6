#pragma once

// The PDF pages of one pattern at true scale, a cone's or any part's: the
// pattern on one page when it fits, otherwise a map of the tiling followed
// by one page for each grid cell that the pattern reaches.

#include <QString>

#include <optional>

#include "drawing/page_canvas.h"
#include "drawing/page_texts.h"
#include "drawing/paper.h"
#include "drawing/pattern_figure.h"
#include "drawing/tiling.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// More pages than this are not printed: such a pattern is for the DXF.
inline constexpr int kMaxPatternPages = 400;
// Font size in mm of the lines under a pattern page's caption.
inline constexpr double kHeaderLineEm = 2.6;

struct TPatternPlan {
  TPatternFigure figure;  // unturned
  TConePattern values;
  QString values_line;            // its values or sizes, on the map and on a page too large to print
  QString colours;                // what each colour of its outline is, for the map's notes
  std::optional<TTiling> tiling;  // empty: too large to print
  TPrintPage page;
  int first_page = 0;                  // PDF page number of its first page
  QString warning;                     // said on each of its pages, as on the first page
  TUnits units = TUnits::Millimetres;  // of the lengths its notes print
  // Under the caption of each of its pages, which the zones leave room for
  // (WithHeaderLines).
  QStringList header;
  TPageZones zones;  // of each of its pages
  TPageTexts texts;  // the words of its pages
};

// Any figure; its header's lines need the room of WithHeaderLines.
TPatternPlan PlanFigure(const TPatternFigure& figure, const QString& values_line, const QString& colours,
                        const QStringList& header, const TPageZones& zones, const TTextMeasure& measure,
                        const TPageTexts& texts = {});

// The zones of a pattern's page whose header holds `lines` small lines
// under its caption: the content starts lower by their height.
TPageZones WithHeaderLines(const TPageZones& zones, int lines);

// The lines, each set after the one before it, three spaces apart, where
// both fit `width` at kHeaderLineEm: the fewer lines, the more room for
// the pattern. A line wider than `width` alone is broken at spaces.
QStringList Packed(const QStringList& lines, double width, const TTextMeasure& measure);

int PageCount(const TPatternPlan& plan);

// "t = 22.0°   a = 614.3   …   g = 386.4 mm": the angle with its unit, the
// lengths with theirs once at the end.
QString ValuesLine(const TConePattern& values, TUnits units = TUnits::Millimetres);

// Draws page `page` (from 0, below PageCount) of the plan in its zones: the
// map of a tiled pattern first, then its tiles.
void DrawPatternPage(TPageCanvas& canvas, const TPatternPlan& plan, int page, TPaper paper);

// The two 100 mm bars, across and along the page, that tell whether the
// printer kept the scale both ways: in the footer and the side strip of a
// true-scale page's zones (TrueScaleZones).
void DrawCalibrationBar(TPageCanvas& canvas, const TPageZones& zones, const TPageTexts& texts = {});

}  // namespace zelvanor
