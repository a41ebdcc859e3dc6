#include "workshop/print_area.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include "drawing/paper.h"

namespace zelvanor {

namespace {

// Printer sizes are rounded to points; a tenth of a millimetre is no loss.
constexpr double kSlack = 0.1;

}  // namespace

QString PrintAreaProblem(const QSizeF& printer_paper, const QMarginsF& printer_margins, TPaper paper) {
  const QLocale locale;
  const QSizeF needed = PageSizeOf(paper).size(QPageSize::Millimeter);
  const QSizeF upright(std::min(printer_paper.width(), printer_paper.height()),
                       std::max(printer_paper.width(), printer_paper.height()));
  if (upright.width() + kSlack < needed.width() || upright.height() + kSlack < needed.height()) {
    return QCoreApplication::translate("PrintArea", "The printer's paper (%1 × %2 mm) is smaller than the design's %3 (%4 × %5 mm): the pages would "
              "print cut off. Choose %3 paper in the print dialog.")
        .arg(locale.toString(upright.width(), 'f', 0))
        .arg(locale.toString(upright.height(), 'f', 0))
        .arg(PaperName(paper))
        .arg(locale.toString(needed.width(), 'f', 0))
        .arg(locale.toString(needed.height(), 'f', 0));
  }
  const double widest = std::max({printer_margins.left(), printer_margins.top(), printer_margins.right(),
                                  printer_margins.bottom()});
  if (widest > kPageEdgeMargin + kSlack) {
    return QCoreApplication::translate("PrintArea", "The printer leaves %1 mm of the paper's edge unprinted, and the pages draw up to %2 mm from it: "
              "the edges of the drawings and of the 100 mm calibration bars would be lost. Choose a printer or "
              "a borderless setting that prints within %2 mm of the edge.")
        .arg(locale.toString(widest, 'f', 1))
        .arg(locale.toString(kPageEdgeMargin, 'f', 0));
  }
  return {};
}

}  // namespace zelvanor
