#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

#include "drawing/paper.h"
#include "drawing/pdf_book.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "workshop/print_area.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

// True scale needs the page's own origin: the paper's corner, not the
// printable area's.
void SetUpPrinter(QPrinter& printer, TPaper paper) {
  printer.setFullPage(true);
  printer.setPageSize(PageSizeOf(paper));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Zelvanor expansion chamber and part patterns"));
}

}  // namespace

void TWorkshopWindow::AskPrint() {
  if (!drawn_ || DrawingsStale()) {
    ShowFileMessage(tr("Nothing was printed: the drawings are stale (%1).")
                        .arg(drawn_ ? drawings_problem_ : tr("there is no design to draw yet")));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, drawn_->paper);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  dialog.setWindowTitle(tr("Print at true scale"));
  if (dialog.exec() != QDialog::Accepted) return;
  Print(printer);
}

bool TWorkshopWindow::Print(QPrinter& printer) {
  if (!drawn_ || DrawingsStale()) {
    ShowFileMessage(tr("Nothing was printed: the drawings are stale (%1).")
                        .arg(drawn_ ? drawings_problem_ : tr("there is no design to draw yet")));
    return false;
  }
  if (drawn_->NestingPending() && !WaitForNesting(tr("Print"))) {
    ShowFileMessage(DrawingsStale() ? tr("Nothing was printed: %1").arg(drawings_problem_)
                                    : tr("Nothing was printed: the wait for the nesting was cancelled."));
    return false;
  }
  const std::shared_ptr<const TDrawnDesign> drawn = drawn_;
  try {
    drawn->Book();
  } catch (const Exception& refusal) {
    ShowFileMessage(tr("Nothing was printed: %1").arg(ToQString(refusal.Message())));
    return false;
  }
  printer.setFullPage(true);
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QString problem = PrintAreaProblem(layout.pageSize().size(QPageSize::Millimeter), layout.minimumMargins(),
                                           drawn->paper);
  if (!problem.isEmpty()) {
    ShowFileMessage(tr("Nothing was printed: %1").arg(problem));
    return false;
  }
  printer.setPageSize(PageSizeOf(drawn->paper));
  printer.setPageOrientation(drawn->Book().pages.front().orientation);
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowFileMessage(tr("Nothing was printed: the printer could not be started."));
    return false;
  }
  try {
    // Millimetres at the printer's own resolution: 1 mm on paper is 1 mm.
    TPageCanvas canvas(painter, printer.resolution() / 25.4);
    DrawBook(canvas, drawn->model, drawn->Book(), [&printer](const TBookPage& page) {
      printer.setPageOrientation(page.orientation);
      printer.newPage();
    });
  } catch (const Exception& failure) {
    painter.end();
    ShowFileMessage(tr("The pages were not printed whole: %1").arg(ToQString(failure.Message())));
    return false;
  }
  if (!painter.end()) {
    ShowFileMessage(tr("The printer did not take every page."));
    return false;
  }
  ClearFileMessage();
  statusBar()->showMessage(tr("Pages sent to the printer: %1.").arg(drawn->Book().pages.size()), 10000);
  return true;
}

}  // namespace zelvanor
