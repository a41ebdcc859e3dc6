#include "drawing/write_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "drawing/drawing_error.h"
#include "drawing/figure_drawing.h"
#include "drawing/ink_colors.h"
#include "drawing/output_file.h"
#include "drawing/path_text.h"
#include "drawing/sheet_layout.h"

namespace zelvanor {

namespace {

// Ten device pixels to the millimetre keeps the sheet size a whole number of
// pixels while the painter works in millimetres through the view box.
constexpr int kSvgDpi = 254;
constexpr int kPixelsPerMm = 10;

// The warning in its box, smaller when this font runs wider than the box.
void DrawSheetWarning(TPageCanvas& canvas, const TSheet& sheet, const TTextMeasure& measure) {
  if (sheet.warning.isEmpty()) return;
  const QString text = sheet.warning.join('\n');
  const TBox& box = sheet.warning_box;
  const double em = kSheetWarningEm * std::min(1.0, box.Width() / measure(text, kSheetWarningEm).x);
  canvas.Text({box.x0, sheet.height - box.y1}, text, em, Qt::AlignLeft | Qt::AlignTop, WarningColor());
}

}  // namespace

void WriteSvg(const TDesignState& state, const QString& path) {
  const TSheet sheet = LayOutSheet(state.results);
  // Made in memory, then written in one piece.
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setResolution(kSvgDpi);
    generator.setSize(
        QSize(static_cast<int>(sheet.width) * kPixelsPerMm, static_cast<int>(sheet.height) * kPixelsPerMm));
    generator.setViewBox(QRectF(0, 0, sheet.width, sheet.height));
    generator.setTitle(QStringLiteral("Zelvanor cone patterns"));
    generator.setDescription(QStringLiteral("Diffuser and konfuzor flat patterns at true scale; units are mm"));
    QPainter painter;
    if (!painter.begin(&generator)) throw EDrawingError("cannot draw into " + PathBytes(path));
    TPageCanvas canvas(painter, 1);
    // The sheet keeps the arcs of 5° pieces it has always been drawn with.
    canvas.SetMaxArcPiece(5);
    const TTextMeasure measure = MeasureOn(generator);
    for (const TSheetPattern& placed : sheet.patterns) {
      const QTransform frame_to_sheet(1, 0, 0, -1, placed.apex.x, sheet.height - placed.apex.y);
      DrawFigure(canvas, placed.figure, frame_to_sheet, LabelBoxes(placed.figure, measure),
                 TFigureDetail::OutlineAndName);
    }
    DrawSheetWarning(canvas, sheet, measure);
    if (!painter.end()) throw EDrawingError("cannot finish the drawing for " + PathBytes(path));
  }
  WriteWhole(path, svg.data());
}

}  // namespace zelvanor
