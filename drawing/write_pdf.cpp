#include "drawing/write_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "drawing/output_file.h"
#include "drawing/path_text.h"
#include "drawing/pdf_book.h"
#include "drawing/print_scaling.h"
#include "parts/drawing_error.h"

namespace zelvanor {

QByteArray PdfBytes(const TChamberModel& model, TPaper paper, const QString& path, const QStringList& wave_speed_note) {
  // Made in memory: the file is written in one piece once the drawing is
  // complete, with every write checked.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  SetUpPdf(writer, paper, kPdfDpi, QStringLiteral("Zelvanor expansion chamber and part patterns"));
  const TPdfBook book = PlanBook(model, paper, MeasureOn(writer), wave_speed_note);

  QPainter painter;
  if (!painter.begin(&writer)) throw EDrawingError("cannot draw into " + PathBytes(path));
  TPageCanvas canvas(painter, kPdfDevicePerMm);
  DrawBook(canvas, model, book, [&writer](const TBookPage& page) {
    writer.setPageOrientation(page.orientation);
    writer.newPage();
  });
  if (!painter.end()) throw EDrawingError("cannot finish the drawing for " + PathBytes(path));
  return WithActualSizePrinting(pdf.data());
}

void WritePdf(const TChamberModel& model, TPaper paper, const QString& path, const QStringList& wave_speed_note) {
  WriteWhole(path, PdfBytes(model, paper, path, wave_speed_note));
}

}  // namespace zelvanor
