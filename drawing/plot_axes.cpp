#include "drawing/plot_axes.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "drawing/paper.h"
#include "drawing/path_text.h"
#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

constexpr int kPdfDpi = 300;
constexpr int kSvgDpi = 96;
constexpr double kPdfMarginMm = 10;
constexpr int kTickCount = 7;         // about this many ticks on an axis
constexpr double kTickLabelRoom = 5;  // em of frame width for each tick of the input

QByteArray SvgBytes(TPlotSize size, const QString& title, const QString& description, const TPlotDrawer& draw) {
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    // At the 96 pixels to the inch of CSS, a viewer shows the pixels asked.
    generator.setResolution(kSvgDpi);
    generator.setSize({size.width, size.height});
    generator.setViewBox(QRect(0, 0, size.width, size.height));
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter;
    if (!painter.begin(&generator)) throw EDrawingError("cannot draw the SVG plot");
    painter.fillRect(QRectF(0, 0, size.width, size.height), Qt::white);
    draw(painter, QRectF(0, 0, size.width, size.height));
    if (!painter.end()) throw EDrawingError("cannot finish the SVG plot");
  }
  return svg.data();
}

QByteArray PngBytes(TPlotSize size, const TPlotDrawer& draw) {
  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw EDrawingError("cannot make a PNG plot of this size");
  image.fill(Qt::white);
  QPainter painter;
  if (!painter.begin(&image)) throw EDrawingError("cannot draw the PNG plot");
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  draw(painter, QRectF(0, 0, size.width, size.height));
  if (!painter.end()) throw EDrawingError("cannot finish the PNG plot");
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!image.save(&png, "PNG")) throw EDrawingError("cannot encode the PNG plot");
  return png.data();
}

QByteArray PdfBytes(TPaper paper, const QString& title, const TPlotDrawer& draw) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    SetUpPdf(writer, paper, kPdfDpi, title);
    QPainter painter;
    if (!painter.begin(&writer)) throw EDrawingError("cannot draw the PDF plot");
    const double margin = kPdfMarginMm / 25.4 * kPdfDpi;
    draw(painter, QRectF(margin, margin, writer.width() - 2 * margin, writer.height() - 2 * margin));
    if (!painter.end()) throw EDrawingError("cannot finish the PDF plot");
  }
  return pdf.data();
}

}  // namespace

TRange Padded(double low, double high) {
  if (!(high > low)) {
    const double half = low == 0 ? 1 : std::fabs(low) * 0.05;
    return {low - half, high + half};
  }
  const double pad = (high - low) * 0.04;
  return {low - pad, high + pad};
}

double TickStep(const TRange& range, int count) {
  const double raw = (range.high - range.low) / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double scaled = raw / magnitude;
  return (scaled < 1.5 ? 1 : scaled < 3 ? 2 : scaled < 7 ? 5 : 10) * magnitude;
}

QString TickText(double value, double step, QChar separator) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  QString text = QString::number(std::fabs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
  return text.replace('.', separator);
}

std::vector<double> Ticks(const TRange& range, double step) {
  std::vector<double> ticks;
  for (double i = std::ceil(range.low / step); i * step <= range.high; ++i) ticks.push_back(i * step);
  return ticks;
}

double PlotEm(const QRectF& area) { return std::min(area.height() / 42, area.width() / 60); }

double FrameTop(const QRectF& area, double em) { return area.top() + em * 5; }

QFont SizedFont(const QPainter& painter, double em, double ems) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em * ems))));
  return font;
}

void DrawAxes(QPainter& painter, const TScale& scale, QChar separator, double em) {
  const QRectF& frame = scale.frame;
  painter.setFont(SizedFont(painter, em, 0.8));
  const double tick = em * 0.4;
  // Long labels of the input need room side by side.
  const int x_ticks = std::clamp(static_cast<int>(frame.width() / (kTickLabelRoom * em)), 2, kTickCount);
  const double x_step = TickStep(scale.x, x_ticks);
  for (const double value : Ticks(scale.x, x_step)) {
    const double x = scale.X(value);
    painter.setPen(QPen(QColor(235, 235, 235), em * 0.06));
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(QPen(Qt::black, em * 0.08));
    painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + tick));
    painter.drawText(QRectF(x - 4 * em, frame.bottom() + tick, 8 * em, em * 1.2), Qt::AlignHCenter | Qt::AlignTop,
                     TickText(value, x_step, separator));
  }
  const double y_step = TickStep(scale.y, kTickCount);
  for (const double value : Ticks(scale.y, y_step)) {
    const double y = scale.Y(value);
    painter.setPen(QPen(QColor(235, 235, 235), em * 0.06));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    painter.setPen(QPen(Qt::black, em * 0.08));
    painter.drawLine(QPointF(frame.left() - tick, y), QPointF(frame.left(), y));
    painter.drawText(QRectF(frame.left() - tick - 6 * em, y - em, 6 * em - em * 0.2, 2 * em),
                     Qt::AlignRight | Qt::AlignVCenter, TickText(value, y_step, separator));
  }
  painter.setPen(QPen(Qt::black, em * 0.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
}

void DrawTitles(QPainter& painter, const QRectF& area, const QRectF& frame, const QString& title,
                const QString& fixed_inputs, const QString& x_title, const QString& y_title, double em) {
  painter.setPen(Qt::black);
  painter.setFont(SizedFont(painter, em, 1.3));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), em * 2.5), Qt::AlignCenter, title);
  // Which design the plot shows: every input it holds fixed.
  painter.setFont(SizedFont(painter, em, 0.8));
  painter.drawText(QRectF(area.left() + em, area.top() + em * 2.4, area.width() - 2 * em, em * 2.2),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, fixed_inputs);
  painter.setFont(SizedFont(painter, em, 1));
  painter.drawText(QRectF(frame.left(), frame.bottom() + em * 2, frame.width(), em * 1.8), Qt::AlignCenter, x_title);
  painter.save();
  painter.translate(area.left() + em * 1.2, frame.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-frame.height() / 2, -em, frame.height(), em * 2), Qt::AlignCenter, y_title);
  painter.restore();
}

QByteArray PlotBytes(const QString& path, TPaper paper, TPlotSize size, const QString& title, const TPlotDrawer& draw,
                     const QString& description) {
  const QString name = QString::fromLocal8Bit(PathBytes(path)).toLower();
  if (name.endsWith(".svg")) return SvgBytes(size, title, description, draw);
  if (name.endsWith(".png")) return PngBytes(size, draw);
  if (name.endsWith(".pdf")) return PdfBytes(paper, title, draw);
  throw EDrawingError("cannot tell the plot's format from " + PathBytes(path) + ": use .svg, .pdf or .png");
}

}  // namespace zelvanor
