#pragma once

// What a plot of a sweep shows: results against the swept input, and which
// points make no valid design. Plain data, so that the run that sweeps needs
// none of the drawing's libraries to gather it. A sweep may have far more
// designs than the plot has pixels across, so the points are gathered per
// pixel column of the plot's frame as they come (drawing/plot_columns.h):
// each column keeps its extremes, and a peak narrower than a pixel stays.

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/plot_texts.h"

namespace zelvanor {

enum class TPointKind {
  Valid,
  NegativeBelly,  // results shown, but the belly length L3 is negative
  NoResult,       // a message or a fault instead of results
};

// The designs that fall in one pixel column of the frame.
struct TPlotColumn {
  double x_first = NAN;  // the swept values of its first and last design
  double x_last = NAN;
  long long designs = 0;
  std::uint8_t kinds = 0;  // a bit per TPointKind present
};

// A curve's extremes in one column, and the swept values where they lie;
// NaN where no design of the column has a value.
struct TColumnExtremes {
  double low = NAN;
  double low_x = NAN;
  double high = NAN;
  double high_x = NAN;
};

struct TPlotCurve {
  QString label;
  std::vector<TColumnExtremes> columns;  // one per column of the plot
};

struct TSweepPlotData {
  QString title;
  QString x_title;  // with its unit
  QString y_title;
  QChar separator;           // of the tick labels
  QStringList fixed_inputs;  // NAME=TEXT of every input not swept
  // The swept input's value in the design given (or the defaults), marked.
  std::optional<double> current;
  QString current_label;
  // The swept values from the first design to the last, and the pixel
  // columns of the frame between them.
  double x_low = 0;
  double x_high = 1;
  std::vector<TPlotColumn> columns;
  std::vector<TPlotCurve> curves;
  TPlotTexts texts;  // the words its painter adds
};

}  // namespace zelvanor
