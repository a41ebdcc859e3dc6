#pragma once

// The PDF's workshop pages after the patterns: the cut list, and with a
// stock size one page for each stock sheet with its parts nested on it,
// drawn to a stated scale.

#include <QString>

#include <vector>

#include "parts/cut_list.h"
#include "parts/flat_part.h"
#include "parts/nesting.h"
#include "drawing/page_canvas.h"
#include "drawing/page_texts.h"
#include "drawing/paper.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// Rows of the cut list that one page holds.
int CutListRowsPerPage(const TPageZones& zones);
int CutListPageCount(const TCutList& list, const TPageZones& zones);

// Page `page` (from 0) of the cut list of `parts`, a row each; the total
// stands on the last. `warning`, when there is one, stands under the title
// as on every page. `texts` are the page's words and the parts' names.
void DrawCutListPage(TPageCanvas& canvas, const TCutList& list, const std::vector<TFlatPart>& parts, int page,
                     const TPageZones& zones, const QString& design, TUnits units, const QString& warning,
                     const TPageTexts& texts = {});

// The scale 1:n at which a stock sheet fits the page's content with room
// for its notes.
double StockSheetScale(TFlatSize stock, const TPageZones& zones);

// Stock sheet `index` (from 0) of `count`.
void DrawStockSheetPage(TPageCanvas& canvas, const std::vector<TFlatPart>& parts, const TStockSheet& stock_sheet,
                        int index, int count, TFlatSize stock, const TPageZones& zones, const QString& design,
                        TUnits units, const QString& warning, const TPageTexts& texts = {});

}  // namespace zelvanor
