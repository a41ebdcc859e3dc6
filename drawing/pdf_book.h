#pragma once

// The PDF's pages planned once from a model, so that the same pages are
// written into the PDF, sent to a printer and shown in a window: the
// chamber page, every part's pattern pages, the cut list and the stock
// sheets, each drawn alone onto any canvas.

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "drawing/page_canvas.h"
#include "drawing/page_texts.h"
#include "drawing/paper.h"
#include "drawing/pattern_pages.h"
#include "parts/chamber_model.h"

namespace zelvanor {

// The PDF's resolution, and the one its texts are measured at wherever its
// pages are drawn, so that they are laid out alike everywhere.
inline constexpr int kPdfDpi = 1200;
inline constexpr double kPdfDevicePerMm = kPdfDpi / 25.4;

enum class TBookPageKind { Chamber, Pattern, CutList, StockSheet };

struct TBookPage {
  TBookPageKind kind = TBookPageKind::Chamber;
  int item = 0;  // the pattern's plan, the cut list's page or the stock sheet, from 0
  int page = 0;  // within a pattern's pages, from 0
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

struct TPartPages {
  int first = 0;  // PDF page number, from 1
  int count = 0;
};

struct TPdfBook {
  TPaper paper = TPaper::A4;
  QString design;        // the design's name
  QString warning;       // the negative-L3 warning, or empty
  QStringList contents;  // the first page's list of pages
  QStringList wave_speed_note;
  std::vector<TPatternPlan> plans;  // one per part of the model, in its order
  TPageTexts texts;                 // the words of every page
  TPageZones list_zones;
  std::vector<TBookPage> pages;
};

// Lays out every page; `measure` is the PDF's (MeasureOn a writer at
// kPdfDpi). Raises EDrawingError for what cannot be drawn.
// `texts` are the words of the pages; their default is the files'.
TPdfBook PlanBook(const TChamberModel& model, TPaper paper, const TTextMeasure& measure,
                  const QStringList& wave_speed_note = {}, const TPageTexts& texts = {});
// The same with a measure of its own, for a book that is not written.
TPdfBook PlanBook(const TChamberModel& model, TPaper paper, const QStringList& wave_speed_note = {},
                  const TPageTexts& texts = {});

// Where each of the model's parts is printed.
TPartPages PagesOfPart(const TPdfBook& book, std::size_t part);

// The page's size in mm, turned as it is printed.
QSizeF BookPageSize(const TPdfBook& book, std::size_t page);

// Draws page `page` (from 0) on a canvas whose origin is the page's
// top-left corner.
void DrawBookPage(TPageCanvas& canvas, const TChamberModel& model, const TPdfBook& book, std::size_t page);

// Draws every page in order; `next_page` turns the device to a page's
// orientation and starts it, for each page after the first.
void DrawBook(TPageCanvas& canvas, const TChamberModel& model, const TPdfBook& book,
              const std::function<void(const TBookPage&)>& next_page);

}  // namespace zelvanor
