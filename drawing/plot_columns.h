#pragma once

// Gathers a sweep's points into the pixel columns of its plot as they come,
// so that a plot of a million designs holds a few thousand columns.

#include <span>

#include "drawing/sweep_plot_data.h"

namespace zelvanor {

// Readies `plot` for points whose swept values run from `x_low` to `x_high`,
// over `count` pixel columns (at least 1).
void StartPlotColumns(TSweepPlotData& plot, double x_low, double x_high, int count);

// The column of swept value `x`: the pixel column of the frame it is drawn in.
std::size_t PlotColumnOf(const TSweepPlotData& plot, double x);

// Adds one design: its swept value, kind and a value per curve (NaN for none).
void AddPlotPoint(TSweepPlotData& plot, double x, TPointKind kind, std::span<const double> values);

// Whether some design of the plot has a value to draw.
bool HasAnyValue(const TSweepPlotData& plot);

}  // namespace zelvanor
