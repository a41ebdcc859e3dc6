#pragma once

// What a plot of a sweep shows: results against the swept input, and which
// points make no valid design. Plain data, so that the run that sweeps needs
// none of the drawing's libraries to gather it.

#include <QString>

#include <vector>

namespace zelvanor {

enum class TPointKind {
  Valid,
  NegativeBelly,  // results shown, but the belly length L3 is negative
  NoResult,       // a message or a fault instead of results
};

struct TPlotCurve {
  QString label;
  std::vector<double> values;  // one per point; NaN where the point has none
};

struct TSweepPlotData {
  QString title;
  QString x_title;  // with its unit
  QString y_title;
  QChar separator;  // of the tick labels
  std::vector<double> x;
  std::vector<TPointKind> kinds;
  std::vector<TPlotCurve> curves;
};

}  // namespace zelvanor
