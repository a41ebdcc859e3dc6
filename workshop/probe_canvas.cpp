#include "workshop/probe_canvas.h"

#include <QImage>
#include <QPainter>

#include "drawing/pdf_book.h"

namespace zelvanor {

void OnProbeCanvas(const std::function<void(TPageCanvas& canvas)>& draw) {
  QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&nowhere);
  painter.scale(1 / kPdfDevicePerMm, 1 / kPdfDevicePerMm);
  TPageCanvas canvas(painter, kPdfDevicePerMm);
  draw(canvas);
}

}  // namespace zelvanor
