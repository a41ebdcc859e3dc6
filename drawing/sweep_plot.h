#pragma once

// The plot of a sweep: the chosen results against the swept input, with
// axes, ticks, a title, the fixed inputs, a legend, the current design's
// value marked and the points without a valid design shaded, drawn by Qt's
// painter into an SVG, a PDF or a PNG.

#include <QPainter>
#include <QRectF>
#include <QString>

#include "drawing/paper_name.h"
#include "drawing/plot_axes.h"
#include "drawing/sweep_plot_data.h"

namespace zelvanor {

// Draws into `area` of the painter's device, in its pixels.
void DrawSweepPlot(QPainter& painter, const QRectF& area, const TSweepPlotData& plot);

// The pixel columns of the frame of the plot that WritePlot would write:
// how many columns the points are gathered into (drawing/plot_columns.h).
// The frame does not depend on the points, only on the labels.
int PlotColumnCount(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size);

// Writes the plot in the format the name of `path` (a PathText) ends in:
// .svg and .png of `size`, .pdf on a landscape page of `paper`. The file
// appears only when it is complete; a failure raises EDrawingError.
void WritePlot(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size);

// The bytes WritePlot writes.
QByteArray SweepPlotBytes(const TSweepPlotData& plot, const QString& path, TPaper paper, TPlotSize size);

}  // namespace zelvanor
