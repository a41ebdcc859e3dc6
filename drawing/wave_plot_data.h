#pragma once

// What a plot of the simulated waves shows: curves against crank angle or
// engine speed with marked positions, or the pressure over the chamber's
// length and the revolution. Plain data, so that the run that simulates
// needs none of the drawing's libraries to gather it.

#include <QString>
#include <QStringList>

#include <vector>

#include "drawing/plot_texts.h"

namespace zelvanor {

struct TWaveCurve {
  QString label;
  std::vector<double> x;
  std::vector<double> y;
};

// A vertical line across the plot at x.
struct TWaveMark {
  double x = 0;
  QString label;
  bool dashed = false;
};

struct TWavePlotData {
  QString title;
  QString x_title;  // with its unit
  QString y_title;
  std::vector<TWaveCurve> curves;
  std::vector<TWaveMark> marks;
  QStringList notes;  // under the plot: what the model leaves out, whether it settled
};

struct TWaveDiagramData {
  QString title;
  std::vector<double> crank;      // degrees, one per row
  std::vector<double> position;   // mm from the port, one per column
  std::vector<std::vector<double>> pressure;  // kPa, [row][column]
  std::vector<TWaveMark> marks;   // crank angles
  std::vector<double> section_ends;  // mm: where the chamber's sections meet
  double white_at = 0;               // kPa drawn white: the atmosphere's
  QStringList notes;
  TPlotTexts texts;                  // the words its painter adds
};

}  // namespace zelvanor
