#include "drawing/write_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "drawing/belly_warning.h"
#include "drawing/chamber_page.h"
#include "drawing/cut_list_pages.h"
#include "parts/drawing_error.h"
#include "drawing/number_text.h"
#include "drawing/output_file.h"
#include "drawing/page_labels.h"
#include "drawing/part_figure.h"
#include "drawing/part_labels.h"
#include "drawing/path_text.h"
#include "drawing/pattern_pages.h"
#include "drawing/print_scaling.h"

namespace zelvanor {

namespace {

constexpr int kPdfDpi = 1200;

QString PageRange(int first, int count) {
  return count == 1 ? QString::number(first) : QStringLiteral("%1\u2013%2").arg(first).arg(first + count - 1);
}

// One line of the first page's list of pages.
QString Contents(const TPatternPlan& plan) {
  const int pages = PageCount(plan);
  const QString range = PageRange(plan.first_page, pages);
  if (!plan.tiling) return QStringLiteral("%1: %2, too large to print").arg(range, plan.figure.name);
  if (plan.tiling->single_page) return QStringLiteral("%1: %2, on one page").arg(range, plan.figure.name);
  return QStringLiteral("%1: %2, map and %3").arg(range, plan.figure.name, CountOf(pages - 1, "tile", "tiles"));
}

// A cone's own values label it when it is developed exactly as the design
// shows it: no sheet thickness, and not split.
const TConePattern* ShownValues(const TFlatPart& part, const TDesignResults& results, const TWorkshopOptions& options) {
  if (part.shape != TPartShape::Cone || options.thickness != 0 || part.segments != 1) return nullptr;
  return part.section == TSection::Diffuzor ? &results.diffuzor : &results.konfuzor;
}

}  // namespace

void WritePdf(const TChamberModel& model, TPaper paper, const QString& path, const QStringList& wave_speed_note) {
  const TDesignState& state = model.state;
  const TWorkshopOptions& options = model.options;
  const std::vector<TFlatPart>& parts = ModelParts(model);
  const TCutList& cut_list = ModelCutList(model);
  const std::vector<TStockSheet>& stock_sheets = ModelStockSheets(model);
  // Made in memory: the file is written in one piece once the drawing is
  // complete, with every write checked.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  SetUpPdf(writer, paper, kPdfDpi, QStringLiteral("Zelvanor expansion chamber and part patterns"));

  const TTextMeasure measure = MeasureOn(writer);
  const QString design = QString::fromStdString(DesignName(options));
  const TPartLabelling labelling{design, InputsOnPage(state.inputs, options.units), options.units};
  const QString warning = NegativeBellyWarning(state.results, options.units);
  const auto header = [&](const TFlatPart& part, const TConePattern* shown) {
    return QStringList{design + QStringLiteral(" \u2014 ") + QString::fromStdString(PartName(part)) + ": " +
                           KeyDimensions(part, options.units, shown),
                       QStringLiteral("Inputs: ") + labelling.inputs};
  };
  // Every part's pages have room for its two header lines and the warning.
  const int small_lines = 2 + (warning.isEmpty() ? 0 : 1);
  const TPageZones tile_zones = WithHeaderLines(TrueScaleZones(paper), small_lines - 1);
  std::vector<TPatternPlan> plans;
  int next_first_page = 2;
  QStringList contents;
  for (const TFlatPart& part : parts) {
    const TConePattern* shown = ShownValues(part, state.results, options);
    const QString values = part.shape == TPartShape::Cone
                               ? ValuesLine(shown ? *shown : PartPattern(part), options.units) + "\n" +
                                     KeyDimensions(part, options.units, shown)
                               : KeyDimensions(part, options.units);
    TPatternPlan plan = PlanFigure(PartFigure(part, shown, labelling), values, OutlineColours(part),
                                   header(part, shown), tile_zones, measure);
    plan.warning = warning;
    plan.units = options.units;
    plan.first_page = next_first_page;
    next_first_page += PageCount(plan);
    contents << Contents(plan);
    plans.push_back(std::move(plan));
  }
  const TPageZones list_zones = PageZones(paper, QPageLayout::Portrait);
  const int list_pages = CutListPageCount(cut_list, list_zones);
  contents << QStringLiteral("%1: cut list").arg(PageRange(next_first_page, list_pages));
  if (!stock_sheets.empty()) {
    contents << QStringLiteral("%1: %2, nested")
                    .arg(PageRange(next_first_page + list_pages, static_cast<int>(stock_sheets.size())),
                         CountOf(static_cast<long long>(stock_sheets.size()), "stock sheet", "stock sheets"));
  }

  QPainter painter;
  if (!painter.begin(&writer)) throw EDrawingError("cannot draw into " + PathBytes(path));
  TPageCanvas canvas(painter, kPdfDpi / 25.4);
  DrawChamberPage(canvas, model, PageZones(paper, QPageLayout::Landscape), contents, wave_speed_note);
  const auto next_page = [&writer] {
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.newPage();
  };
  for (const TPatternPlan& plan : plans) DrawPatternPages(canvas, next_page, plan, tile_zones, paper);
  for (int page = 0; page < list_pages; ++page) {
    next_page();
    DrawCutListPage(canvas, cut_list, page, list_zones, design, options.units, warning);
  }
  if (options.stock) {
    // Each stock sheet on the page turned its way.
    const QPageLayout::Orientation orientation =
        options.stock->width >= options.stock->height ? QPageLayout::Landscape : QPageLayout::Portrait;
    const TPageZones zones = PageZones(paper, orientation);
    for (std::size_t i = 0; i < stock_sheets.size(); ++i) {
      writer.setPageOrientation(orientation);
      writer.newPage();
      DrawStockSheetPage(canvas, parts, stock_sheets[i], static_cast<int>(i), static_cast<int>(stock_sheets.size()),
                         *options.stock, zones, design, options.units, warning);
    }
  }
  if (!painter.end()) throw EDrawingError("cannot finish the drawing for " + PathBytes(path));
  WriteWhole(path, WithActualSizePrinting(pdf.data()));
}

}  // namespace zelvanor
