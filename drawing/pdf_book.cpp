#include "drawing/pdf_book.h"

#include <QBuffer>
#include <QPdfWriter>

#include "drawing/belly_warning.h"
#include "drawing/chamber_page.h"
#include "drawing/cut_list_pages.h"
#include "drawing/number_text.h"
#include "drawing/page_labels.h"
#include "drawing/part_figure.h"
#include "drawing/part_labels.h"
#include "drawing/segment_ends.h"

namespace zelvanor {

namespace {

QString PageRange(int first, int count) {
  return count == 1 ? QString::number(first) : QStringLiteral("%1\u2013%2").arg(first).arg(first + count - 1);
}

// One line of the first page's list of pages.
QString Contents(const TPatternPlan& plan) {
  const TPageTexts& texts = plan.texts;
  const int pages = PageCount(plan);
  const QString range = PageRange(plan.first_page, pages);
  if (!plan.tiling) return texts.contents_too_large.arg(range, plan.figure.name);
  if (plan.tiling->single_page) return texts.contents_one_page.arg(range, plan.figure.name);
  return texts.contents_tiled.arg(range, plan.figure.name, CountOf(pages - 1, texts.tile, texts.tiles));
}

// A cone's own values label it when it is developed exactly as the design
// shows it: no sheet thickness, and not split.
const TConePattern* ShownValues(const TFlatPart& part, const TDesignResults& results, const TWorkshopOptions& options) {
  if (part.shape != TPartShape::Cone || options.thickness != 0 || part.segments != 1) return nullptr;
  return part.section == TSection::Diffuzor ? &results.diffuzor : &results.konfuzor;
}

// Each stock sheet on the page turned its way.
QPageLayout::Orientation StockOrientation(const TWorkshopOptions& options) {
  return options.stock && options.stock->width < options.stock->height ? QPageLayout::Portrait : QPageLayout::Landscape;
}

}  // namespace

TPdfBook PlanBook(const TChamberModel& model, TPaper paper, const TTextMeasure& measure,
                  const QStringList& wave_speed_note, const TPageTexts& texts) {
  const TDesignState& state = model.state;
  const TWorkshopOptions& options = model.options;
  const std::vector<TFlatPart>& parts = ModelParts(model);
  const TCutList& cut_list = ModelCutList(model);
  const std::vector<TStockSheet>& stock_sheets = ModelStockSheets(model);

  TPdfBook book;
  book.paper = paper;
  book.wave_speed_note = wave_speed_note;
  book.design = QString::fromStdString(DesignName(options));
  book.warning = NegativeBellyWarning(state.results, options.units, texts);
  book.texts = texts;
  const TPartLabelling labelling{book.design, InputsOnPage(state.inputs, options.units), options.units};
  // A bent chamber's segments say where each of their ends goes.
  const bool bent = !options.route.empty();
  const TPageZones true_scale = TrueScaleZones(paper);
  const auto header = [&](std::size_t index, const TConePattern* shown) {
    const TFlatPart& part = parts[index];
    QStringList lines{
        texts.part_line.arg(book.design, texts.part_name(part), KeyDimensions(part, options.units, shown, texts)),
        texts.outline_line.arg(OutlineColours(part, texts)), texts.inputs_line.arg(labelling.inputs)};
    if (bent) lines << SegmentEnds(parts, GeometryChamber(model), index, texts);
    return Packed(lines, true_scale.header.width(), measure);
  };
  book.pages.push_back({TBookPageKind::Chamber, 0, 0, QPageLayout::Landscape});
  int next_first_page = 2;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const TFlatPart& part = parts[index];
    const TConePattern* shown = ShownValues(part, state.results, options);
    const QString values = part.shape == TPartShape::Cone
                               ? ValuesLine(shown ? *shown : PartPattern(part), options.units) + "\n" +
                                     KeyDimensions(part, options.units, shown, texts)
                               : KeyDimensions(part, options.units, nullptr, texts);
    // Each part's pages have room for its header lines and the warning.
    const QStringList lines = header(index, shown);
    const int small_lines = static_cast<int>(lines.size()) + (book.warning.isEmpty() ? 0 : 1);
    TPatternPlan plan = PlanFigure(PartFigure(part, shown, labelling, texts), values, OutlineColours(part, texts),
                                   lines, WithHeaderLines(true_scale, small_lines - 1), measure, texts);
    plan.warning = book.warning;
    plan.units = options.units;
    plan.first_page = next_first_page;
    next_first_page += PageCount(plan);
    book.contents << Contents(plan);
    for (int page = 0; page < PageCount(plan); ++page) {
      book.pages.push_back({TBookPageKind::Pattern, static_cast<int>(book.plans.size()), page, QPageLayout::Portrait});
    }
    book.plans.push_back(std::move(plan));
  }
  book.list_zones = PageZones(paper, QPageLayout::Portrait);
  const int list_pages = CutListPageCount(cut_list, book.list_zones);
  book.contents << texts.contents_cut_list.arg(PageRange(next_first_page, list_pages));
  for (int page = 0; page < list_pages; ++page) {
    book.pages.push_back({TBookPageKind::CutList, page, 0, QPageLayout::Portrait});
  }
  if (!stock_sheets.empty()) {
    book.contents << texts.contents_nested.arg(
        PageRange(next_first_page + list_pages, static_cast<int>(stock_sheets.size())),
        CountOf(static_cast<long long>(stock_sheets.size()), texts.stock_sheet, texts.stock_sheets));
  }
  if (options.stock) {
    for (std::size_t i = 0; i < stock_sheets.size(); ++i) {
      book.pages.push_back({TBookPageKind::StockSheet, static_cast<int>(i), 0, StockOrientation(options)});
    }
  }
  return book;
}

TPdfBook PlanBook(const TChamberModel& model, TPaper paper, const QStringList& wave_speed_note,
                  const TPageTexts& texts) {
  QBuffer nowhere;
  nowhere.open(QIODevice::WriteOnly);
  QPdfWriter writer(&nowhere);
  SetUpPdf(writer, paper, kPdfDpi, QString());
  return PlanBook(model, paper, MeasureOn(writer), wave_speed_note, texts);
}

TPartPages PagesOfPart(const TPdfBook& book, std::size_t part) {
  const TPatternPlan& plan = book.plans.at(part);
  return {plan.first_page, PageCount(plan)};
}

QSizeF BookPageSize(const TPdfBook& book, std::size_t page) {
  return PageZones(book.paper, book.pages.at(page).orientation).page;
}

void DrawBookPage(TPageCanvas& canvas, const TChamberModel& model, const TPdfBook& book, std::size_t page) {
  const TBookPage& which = book.pages.at(page);
  const TWorkshopOptions& options = model.options;
  switch (which.kind) {
    case TBookPageKind::Chamber:
      DrawChamberPage(canvas, model, PageZones(book.paper, QPageLayout::Landscape), book.contents,
                      book.wave_speed_note, book.texts);
      return;
    case TBookPageKind::Pattern:
      DrawPatternPage(canvas, book.plans.at(static_cast<std::size_t>(which.item)), which.page, book.paper);
      return;
    case TBookPageKind::CutList:
      DrawCutListPage(canvas, ModelCutList(model), ModelParts(model), which.item, book.list_zones, book.design,
                      options.units, book.warning, book.texts);
      return;
    case TBookPageKind::StockSheet: {
      const std::vector<TStockSheet>& stock_sheets = ModelStockSheets(model);
      DrawStockSheetPage(canvas, ModelParts(model), stock_sheets.at(static_cast<std::size_t>(which.item)), which.item,
                         static_cast<int>(stock_sheets.size()), *options.stock,
                         PageZones(book.paper, which.orientation), book.design, options.units, book.warning,
                         book.texts);
      return;
    }
  }
}

void DrawBook(TPageCanvas& canvas, const TChamberModel& model, const TPdfBook& book,
              const std::function<void(const TBookPage&)>& next_page) {
  for (std::size_t page = 0; page < book.pages.size(); ++page) {
    if (page > 0) next_page(book.pages[page]);
    DrawBookPage(canvas, model, book, page);
  }
}

}  // namespace zelvanor
