/*
 * Draws curve plots and pressure diagrams with Qt's painter and returns them as bytes or hands the
 * bytes to WriteWhole. Both drawings first derive one unit, `em`, from the size of the area;
 * fonts, line widths and margins are multiples of it, so the layout scales as a whole. The data's
 * ranges and the frame then make a TScale, through which curves, marks and axes turn values into
 * painter coordinates. The margins reserved around the frame must match what the title, legend and
 * note helpers later draw there. Data inside the frame is drawn before the texts around it.
 */
#include "drawing/wave_plot.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/output_file.h"
#include "drawing/plot_axes.h"
#include "drawing/paper.h"
#include "drawing/path_text.h"
#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

// Indexed modulo its size by both the curves and their legend, so a fifth curve takes the first
// colour again and still matches its entry.
const std::array<QColor, 4> kColors{{{31, 119, 180}, {214, 39, 40}, {44, 160, 44}, {148, 103, 189}}};

// TScale divides by high - low and TickStep takes its logarithm, so `high` must lie above `low`
// before either uses the range.
struct TRange {
  double low;
  double high;
};

// Adds 5% at both ends, so 0 to 100 becomes -5 to 105. A flat range has no width to take a share
// of and gets one unit each way: 3 to 3 becomes 2 to 4.
TRange Padded(double low, double high) {
  if (!(high > low)) return {low - 1, high + 1};
  const double pad = (high - low) * 0.05;
  return {low - pad, high + pad};
}

// A step of 1, 2 or 5 times a power of ten for about `count` ticks.
double TickStep(const TRange& range, int count) {
  // For 0 to 360 and 8 ticks, raw is 45, magnitude 10 and scaled 4.5, which gives 5 and so a step
  // of 50. The count is approximate, because the step is rounded to a round number and not the
  // range.
  const double raw = (range.high - range.low) / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double scaled = raw / magnitude;
  return (scaled < 1.5 ? 1 : scaled < 3 ? 2 : scaled < 7 ? 5 : 10) * magnitude;
}

// Shows as many decimals as the step needs: one for 0.5, none for 50. The 1e-9 keeps a logarithm
// that falls a hair under a whole number, as for 0.001, from adding a decimal. Values within
// rounding of zero are replaced by 0.0, which also prevents a label reading "-0".
QString TickText(double value, double step) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  return QString::number(std::fabs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
}

// Maps data values to painter coordinates. The painter's y grows downwards, so Y measures up from
// the frame's bottom. Values outside the ranges land outside the frame; nothing is clamped here.
struct TScale {
  QRectF frame;
  TRange x;
  TRange y;
  double X(double v) const { return frame.left() + (v - x.low) / (x.high - x.low) * frame.width(); }
  double Y(double v) const { return frame.bottom() - (v - y.low) / (y.high - y.low) * frame.height(); }
};

// Qt takes whole pixel sizes above zero, so the size is rounded and held at 1 or more for very
// small plots.
void SetPixelFont(QPainter& painter, double size) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  painter.setFont(font);
}

void DrawAxes(QPainter& painter, const TScale& scale, double em) {
  SetPixelFont(painter, em * 0.8);
  const double tick = em * 0.4;
  const double x_step = TickStep(scale.x, 8);
  // Starts at the first multiple of the step inside the range: from 95 with a step of 50, i is 2
  // and the first tick 100. Multiplying a counter, instead of adding the step repeatedly, keeps
  // rounding errors from building up along the axis.
  for (double i = std::ceil(scale.x.low / x_step); i * x_step <= scale.x.high; ++i) {
    const double x = scale.X(i * x_step);
    painter.setPen(QPen(QColor(230, 230, 230), em * 0.06));
    painter.drawLine(QPointF(x, scale.frame.top()), QPointF(x, scale.frame.bottom()));
    painter.setPen(QPen(Qt::black, em * 0.08));
    painter.drawLine(QPointF(x, scale.frame.bottom()), QPointF(x, scale.frame.bottom() + tick));
    painter.drawText(QRectF(x - 4 * em, scale.frame.bottom() + tick, 8 * em, em * 1.2),
                     Qt::AlignHCenter | Qt::AlignTop, TickText(i * x_step, x_step));
  }
  const double y_step = TickStep(scale.y, 7);
  for (double i = std::ceil(scale.y.low / y_step); i * y_step <= scale.y.high; ++i) {
    const double y = scale.Y(i * y_step);
    painter.setPen(QPen(QColor(230, 230, 230), em * 0.06));
    painter.drawLine(QPointF(scale.frame.left(), y), QPointF(scale.frame.right(), y));
    painter.setPen(QPen(Qt::black, em * 0.08));
    painter.drawLine(QPointF(scale.frame.left() - tick, y), QPointF(scale.frame.left(), y));
    painter.drawText(QRectF(scale.frame.left() - tick - 6 * em, y - em, 6 * em - em * 0.2, 2 * em),
                     Qt::AlignRight | Qt::AlignVCenter, TickText(i * y_step, y_step));
  }
  // The frame goes over the ends of the pale grid lines, and without a brush, so that it does not
  // fill over what is already drawn inside.
  painter.setPen(QPen(Qt::black, em * 0.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(scale.frame);
}

void DrawTitles(QPainter& painter, const QRectF& area, const QRectF& frame, const QString& title,
                const QString& x_title, const QString& y_title, double em) {
  painter.setPen(Qt::black);
  SetPixelFont(painter, em * 1.3);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), em * 2.5), Qt::AlignCenter, title);
  SetPixelFont(painter, em);
  painter.drawText(QRectF(frame.left(), frame.bottom() + em * 1.8, frame.width(), em * 1.6), Qt::AlignCenter, x_title);
  // The origin moves to the middle of the y axis before the turn, so the text can be centred on
  // it. After the turn the text runs up the page, which is why its box is as wide as the frame is
  // high. The restore undoes both for later drawing.
  painter.save();
  painter.translate(area.left() + em * 1.2, frame.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-frame.height() / 2, -em, frame.height(), em * 2), Qt::AlignCenter, y_title);
  painter.restore();
}

// Stacks the notes so that the last one ends at the bottom of the area. The 1.1 em per note is the
// same as in the callers' `notes_room`; change them together or the notes run into what stands
// above.
void DrawNotes(QPainter& painter, const QRectF& area, const QStringList& notes, double em) {
  SetPixelFont(painter, em * 0.8);
  painter.setPen(Qt::black);
  double y = area.bottom() - em * 1.1 * static_cast<double>(notes.size());
  for (const QString& note : notes) {
    painter.drawText(QRectF(area.left() + em, y, area.width() - 2 * em, em * 1.1), Qt::AlignLeft | Qt::AlignVCenter,
                     note);
    y += em * 1.1;
  }
}

// Each mark drawn puts its label one row lower than the one before, so labels of marks close
// together do not cover each other.
void DrawMarks(QPainter& painter, const TScale& scale, const std::vector<TWaveMark>& marks, double em) {
  SetPixelFont(painter, em * 0.75);
  double label_y = scale.frame.top() + em * 0.2;
  for (const TWaveMark& mark : marks) {
    // A skipped mark uses no label row. Without this, the label of a mark left of the range could
    // still reach into the frame, where the clip would not hide it.
    if (mark.x < scale.x.low || mark.x > scale.x.high) continue;
    const double x = scale.X(mark.x);
    painter.setPen(QPen(QColor(90, 90, 90), em * 0.1, mark.dashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(QPointF(x, scale.frame.top()), QPointF(x, scale.frame.bottom()));
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRectF(x + em * 0.3, label_y, em * 20, em), Qt::AlignLeft | Qt::AlignVCenter, mark.label);
    label_y += em * 1.05;
  }
}

void DrawWavePlot(QPainter& painter, const QRectF& area, const TWavePlotData& plot) {
  // The area counts as at least 60 em wide and 42 em high; 1200 by 840 gives an em of 20.
  const double em = std::min(area.height() / 42, area.width() / 60);
  const double notes_room = em * (1.1 * static_cast<double>(plot.notes.size()) + 0.8);
  // The 7.5 em off the height are 3 above the frame and 4.5 below it for tick labels and axis
  // title; each curve takes 1.5 em more for its legend line. At 42 em high with three notes and
  // two curves, 42 - 7.5 - 4.1 - 3 leaves 27.4 em.
  const QRectF frame(area.left() + em * 7.5, area.top() + em * 3, area.width() - em * 9,
                     area.height() - em * 7.5 - notes_room - em * 1.5 * static_cast<double>(plot.curves.size()));
  double x_low = INFINITY, x_high = -INFINITY, y_low = INFINITY, y_high = -INFINITY;
  for (const TWaveCurve& curve : plot.curves) {
    for (std::size_t i = 0; i < curve.x.size(); ++i) {
      // Values that are not finite are gaps in the curve and must not stretch the axes. `y` has to
      // be at least as long as `x`, which sets the loop's count.
      if (!std::isfinite(curve.y[i])) continue;
      x_low = std::min(x_low, curve.x[i]);
      x_high = std::max(x_high, curve.x[i]);
      y_low = std::min(y_low, curve.y[i]);
      y_high = std::max(y_high, curve.y[i]);
    }
  }
  // With no finite sample the limits keep their starting infinities and low stays above high; the
  // axes then show 0 to 1.
  if (!(x_low <= x_high)) x_low = 0, x_high = 1, y_low = 0, y_high = 1;
  // The x axis ends exactly at the data, while y gets room so that peaks stay clear of the frame.
  const TScale scale{frame, x_high > x_low ? TRange{x_low, x_high} : Padded(x_low, x_high), Padded(y_low, y_high)};
  DrawAxes(painter, scale, em);
  painter.save();
  painter.setClipRect(frame);
  DrawMarks(painter, scale, plot.marks, em);
  for (std::size_t c = 0; c < plot.curves.size(); ++c) {
    QPen pen(kColors[c % kColors.size()], em * 0.16);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QPolygonF line;
    const TWaveCurve& curve = plot.curves[c];
    for (std::size_t i = 0; i < curve.x.size(); ++i) {
      // Ends the current run, so that no line bridges the gap; the next finite sample starts a new
      // one.
      if (!std::isfinite(curve.y[i])) {
        if (line.size() > 1) painter.drawPolyline(line);
        line.clear();
        continue;
      }
      line << QPointF(scale.X(curve.x[i]), scale.Y(curve.y[i]));
    }
    if (line.size() > 1) painter.drawPolyline(line);
    if (curve.x.size() <= 120) {
      for (const QPointF& point : line) painter.drawEllipse(point, em * 0.15, em * 0.15);
    }
  }
  painter.restore();
  DrawTitles(painter, area, frame, plot.title, plot.x_title, plot.y_title, em);
  // The legend under the axis title.
  SetPixelFont(painter, em * 0.85);
  // Below the axis title, which ends 3.4 em under the frame. The 1.5 em steps match the room taken
  // off the frame's height.
  double y = frame.bottom() + em * 4;
  for (std::size_t c = 0; c < plot.curves.size(); ++c) {
    painter.setPen(QPen(kColors[c % kColors.size()], em * 0.16));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.left() + em * 2, y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(frame.left() + em * 2.5, y - em, frame.width(), em * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     plot.curves[c].label);
    y += em * 1.5;
  }
  DrawNotes(painter, area, plot.notes, em);
}

// Blue (low) through white (the atmosphere's) to red (high), by the
// pressure's place between the lowest and the highest.
QColor PressureColor(double value, double low, double middle, double high) {
  // Each side of the middle is scaled by its own span to -1..0 or 0..1, so white stays at `middle`
  // however uneven the two are. With 60, 100 and 200, a value of 150 gives 0.5 and a light red,
  // and 80 gives -0.5 and a light blue.
  double t = 0;
  if (value < middle) {
    t = middle > low ? (value - middle) / (middle - low) : 0;
  } else {
    t = high > middle ? (value - middle) / (high - middle) : 0;
  }
  t = std::clamp(t, -1.0, 1.0);
  if (t < 0) return QColor::fromRgbF(static_cast<float>(1 + t), static_cast<float>(1 + 0.6 * t), 1.0f);
  return QColor::fromRgbF(1.0f, static_cast<float>(1 - 0.8 * t), static_cast<float>(1 - t));
}

QImage DiagramImage(const TWaveDiagramData& d, TPlotSize size) {
  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw EDrawingError("cannot make a wave diagram of this size");
  image.fill(Qt::white);
  QPainter painter;
  if (!painter.begin(&image)) throw EDrawingError("cannot draw the wave diagram");
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF area(0, 0, size.width, size.height);
  const double em = std::min(area.height() / 42, area.width() / 60);
  const double notes_room = em * (1.1 * static_cast<double>(d.notes.size()) + 0.8);
  const double bar = em * 6;
  const QRectF frame(em * 7.5, em * 3, area.width() - em * 9 - bar, area.height() - em * 7.5 - notes_room);
  // A column's width needs two crank samples, and the scale reads the last position.
  if (d.crank.size() < 2 || d.position.empty()) throw EDrawingError("the wave diagram has no samples");
  double low = INFINITY, high = -INFINITY;
  for (const auto& row : d.pressure) {
    for (const double p : row) {
      low = std::min(low, p);
      high = std::max(high, p);
    }
  }
  // Held within the data's range so that neither colour span is negative: with pressures from 110
  // to 200 and white at 101, 110 becomes the white value.
  const double middle = std::clamp(d.white_at, low, high);
  // One cell per sample, filled: crank along x, position up.
  const TScale scale{frame, {d.crank.front(), d.crank.back()}, {0, d.position.back() + 0.5 * (d.position.size() > 1 ? d.position[1] - d.position[0] : 1)}};
  // The first and last samples sit on the frame's edges, so n samples span n - 1 columns, and each
  // cell is centred on its sample.
  const double column = frame.width() / static_cast<double>(d.crank.size() - 1);
  // Rows share the height equally, which agrees with the axis for evenly spaced positions that
  // start half a step up: 5, 15 and 25 mm give an axis of 0 to 30 and three rows of 10 mm.
  const double row_height = frame.height() / static_cast<double>(d.position.size());
  for (std::size_t r = 0; r < d.crank.size(); ++r) {
    const double x = scale.X(d.crank[r]) - 0.5 * column;
    for (std::size_t c = 0; c < d.position.size(); ++c) {
      const double y = frame.bottom() - static_cast<double>(c + 1) * row_height;
      // The extra half pixel makes neighbouring cells overlap, so that antialiasing leaves no pale
      // seams between them.
      painter.fillRect(QRectF(x, y, column + 0.5, row_height + 0.5), PressureColor(d.pressure[r][c], low, middle, high));
    }
  }
  // Covers the half columns that stick out at both sides of the frame. Axes, titles and colour bar
  // stand in these margins and so must be drawn afterwards.
  painter.fillRect(QRectF(0, 0, frame.left(), area.height()), Qt::white);
  painter.fillRect(QRectF(frame.right(), 0, area.width() - frame.right(), area.height()), Qt::white);
  painter.save();
  painter.setClipRect(frame);
  painter.setPen(QPen(QColor(0, 0, 0, 90), em * 0.08, Qt::DotLine));
  for (const double end : d.section_ends) painter.drawLine(QPointF(frame.left(), scale.Y(end)), QPointF(frame.right(), scale.Y(end)));
  DrawMarks(painter, scale, d.marks, em);
  painter.restore();
  DrawAxes(painter, scale, em);
  DrawTitles(painter, area, frame, d.title, d.texts.crank_axis, d.texts.position_axis, em);
  // The colour bar.
  const QRectF strip(frame.right() + em * 1.5, frame.top(), em * 1.2, frame.height());
  // Each of the 200 slices takes the colour at its middle from the same function as the cells, so
  // bar and diagram agree.
  for (int i = 0; i < 200; ++i) {
    const double p = low + (high - low) * (i + 0.5) / 200;
    painter.fillRect(QRectF(strip.left(), strip.bottom() - strip.height() * (i + 1) / 200, strip.width(),
                            strip.height() / 200 + 0.5),
                     PressureColor(p, low, middle, high));
  }
  painter.setPen(Qt::black);
  SetPixelFont(painter, em * 0.75);
  for (const double p : {low, middle, high}) {
    const double y = strip.bottom() - (p - low) / (high - low) * strip.height();
    painter.drawText(QRectF(strip.right() + em * 0.3, y - em, em * 4, em * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(p, 'f', 0));
  }
  painter.drawText(QRectF(strip.left() - em, strip.top() - em * 1.6, em * 6, em * 1.4), Qt::AlignLeft, "kPa");
  DrawNotes(painter, area, d.notes, em);
  if (!painter.end()) throw EDrawingError("cannot finish the wave diagram");
  return image;
}

// Encodes into memory, so that a failure raises before a file is touched.
QByteArray PngOf(const QImage& image) {
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!image.save(&png, "PNG")) throw EDrawingError("cannot encode the PNG");
  return png.data();
}

}  // namespace

// The drawing goes to PlotBytes as a callback and lays itself out from the area it is given, so
// the same code serves each format.
QByteArray WavePlotBytes(const TWavePlotData& plot, const QString& path, TPaper paper, TPlotSize size) {
  return PlotBytes(
      path, paper, size, plot.title,
      [&](QPainter& painter, const QRectF& area) { DrawWavePlot(painter, area, plot); },
      QStringLiteral("Zelvanor waves"));
}

QByteArray WaveDiagramBytes(const TWaveDiagramData& diagram, TPlotSize size) {
  return PngOf(DiagramImage(diagram, size));
}

// The bytes are complete before WriteWhole is called, so a failed drawing leaves the file at
// `path` as it was.
void WriteWavePlot(const TWavePlotData& plot, const QString& path, TPaper paper, TPlotSize size) {
  WriteWhole(path, WavePlotBytes(plot, path, paper, size));
}

void WriteWaveDiagram(const TWaveDiagramData& diagram, const QString& path, TPlotSize size) {
  WriteWhole(path, WaveDiagramBytes(diagram, size));
}

}  // namespace zelvanor
