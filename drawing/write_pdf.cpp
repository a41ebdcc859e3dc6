#include "drawing/write_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "drawing/belly_warning.h"
#include "drawing/chamber_page.h"
#include "drawing/design_sectors.h"
#include "drawing/drawing_error.h"
#include "drawing/number_text.h"
#include "drawing/output_file.h"
#include "drawing/path_text.h"
#include "drawing/pattern_pages.h"
#include "drawing/print_scaling.h"

namespace zelvanor {

namespace {

constexpr int kPdfDpi = 1200;

QString PageRange(int first, int count) {
  return count == 1 ? QString::number(first) : QStringLiteral("%1\u2013%2").arg(first).arg(first + count - 1);
}

QStringList Contents(const TPatternPlan& plan) {
  const int pages = PageCount(plan);
  if (!plan.tiling) return {QStringLiteral("%1: %2, too large to print").arg(plan.first_page).arg(plan.figure.name)};
  if (plan.tiling->single_page)
    return {QStringLiteral("%1: %2, on one page").arg(plan.first_page).arg(plan.figure.name)};
  return {QStringLiteral("%1: %2, map of the tiles").arg(plan.first_page).arg(plan.figure.name),
          QStringLiteral("%1: %2, %3")
              .arg(PageRange(plan.first_page + 1, pages - 1), plan.figure.name, CountOf(pages - 1, "tile", "tiles"))};
}

}  // namespace

void WritePdf(const TDesignState& state, TPaper paper, const QString& path, const QStringList& wave_speed_note) {
  const TDesignSectors sectors = DesignSectors(state.results);
  // Made in memory: the file is written in one piece once the drawing is
  // complete, with every write checked.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setResolution(kPdfDpi);
  writer.setPageSize(PageSizeOf(paper));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setPageOrientation(QPageLayout::Landscape);
  writer.setTitle(QStringLiteral("Zelvanor expansion chamber and cone patterns"));
  writer.setCreator(QStringLiteral("Zelvanor"));

  const TTextMeasure measure = MeasureOn(writer);
  const TPageZones tile_zones = TrueScaleZones(paper);
  TPatternPlan diffuzor =
      PlanPattern(QStringLiteral("Diffúzor"), state.results.diffuzor, sectors.diffuzor, tile_zones, measure);
  TPatternPlan konfuzor =
      PlanPattern(QStringLiteral("Konfúzor"), state.results.konfuzor, sectors.konfuzor, tile_zones, measure);
  diffuzor.warning = konfuzor.warning = NegativeBellyWarning(state.results);
  diffuzor.first_page = 2;
  konfuzor.first_page = diffuzor.first_page + PageCount(diffuzor);

  QPainter painter;
  if (!painter.begin(&writer)) throw EDrawingError("cannot draw into " + PathBytes(path));
  TPageCanvas canvas(painter, kPdfDpi / 25.4);
  DrawChamberPage(canvas, state, PageZones(paper, QPageLayout::Landscape), Contents(diffuzor) + Contents(konfuzor),
                  wave_speed_note);
  const auto next_page = [&writer] {
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.newPage();
  };
  DrawPatternPages(canvas, next_page, diffuzor, tile_zones, paper);
  DrawPatternPages(canvas, next_page, konfuzor, tile_zones, paper);
  if (!painter.end()) throw EDrawingError("cannot finish the drawing for " + PathBytes(path));
  WriteWhole(path, WithActualSizePrinting(pdf.data()));
}

}  // namespace zelvanor
