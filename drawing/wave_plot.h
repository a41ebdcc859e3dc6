#pragma once

// The plots of the simulated waves, drawn by Qt's painter as the sweep plot
// is (drawing/sweep_plot.h): curves with axes, ticks, titles, a legend,
// marked crank angles and the run's notes, as SVG, PDF or PNG; and the wave
// diagram, position along the chamber against crank angle with the pressure
// in colour, as PNG.

#include <QByteArray>
#include <QString>

#include "drawing/paper_name.h"
#include "drawing/sweep_plot.h"
#include "drawing/wave_plot_data.h"

namespace zelvanor {

// The format by the ending of `path` (a PathText); the file appears only
// when complete; a failure raises EDrawingError.
void WriteWavePlot(const TWavePlotData& plot, const QString& path, TPaper paper, TPlotSize size);

void WriteWaveDiagram(const TWaveDiagramData& diagram, const QString& path, TPlotSize size);

// The bytes that these write; the format by the ending of `path`.
QByteArray WavePlotBytes(const TWavePlotData& plot, const QString& path, TPaper paper, TPlotSize size);
QByteArray WaveDiagramBytes(const TWaveDiagramData& diagram, TPlotSize size);

}  // namespace zelvanor
