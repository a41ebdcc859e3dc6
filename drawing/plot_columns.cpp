#include "drawing/plot_columns.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

void StartPlotColumns(TSweepPlotData& plot, double x_low, double x_high, int count) {
  plot.x_low = x_low;
  plot.x_high = x_high;
  const auto columns = static_cast<std::size_t>(std::max(1, count));
  plot.columns.assign(columns, TPlotColumn{});
  for (TPlotCurve& curve : plot.curves) curve.columns.assign(columns, TColumnExtremes{});
}

std::size_t PlotColumnOf(const TSweepPlotData& plot, double x) {
  const std::size_t last = plot.columns.size() - 1;
  if (!(plot.x_high > plot.x_low)) return 0;
  const double place =
      std::floor((x - plot.x_low) / (plot.x_high - plot.x_low) * static_cast<double>(plot.columns.size()));
  // The last design lies on the frame's right edge, which closes the last column.
  if (!(place >= 0)) return 0;
  return std::min(last, static_cast<std::size_t>(place));
}

void AddPlotPoint(TSweepPlotData& plot, double x, TPointKind kind, std::span<const double> values) {
  const std::size_t i = PlotColumnOf(plot, x);
  TPlotColumn& column = plot.columns[i];
  if (column.designs++ == 0) column.x_first = x;
  column.x_last = x;
  column.kinds |= static_cast<std::uint8_t>(1U << static_cast<unsigned>(kind));
  for (std::size_t c = 0; c < plot.curves.size() && c < values.size(); ++c) {
    const double value = values[c];
    if (!std::isfinite(value)) continue;
    TColumnExtremes& extremes = plot.curves[c].columns[i];
    if (!(value >= extremes.low)) {
      extremes.low = value;
      extremes.low_x = x;
    }
    if (!(value <= extremes.high)) {
      extremes.high = value;
      extremes.high_x = x;
    }
  }
}

bool HasAnyValue(const TSweepPlotData& plot) {
  for (const TPlotCurve& curve : plot.curves) {
    for (const TColumnExtremes& extremes : curve.columns) {
      if (std::isfinite(extremes.low)) return true;
    }
  }
  return false;
}

}  // namespace zelvanor
