#pragma once

// What a map of a grid shows: one result over the two swept inputs, in
// cells of at most a pixel of the map's frame each, gathered as the designs
// come (drawing/map_cells.h). Plain data, as the plot's.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/plot_texts.h"

namespace zelvanor {

// The designs of one cell: the mean of the result over those that have it,
// and a bit per TPointKind present.
struct TMapCell {
  double sum = 0;
  long long valued = 0;
  std::uint8_t kinds = 0;
};

struct TMapAxis {
  QString title;   // with its unit
  double low = 0;  // the first and last swept value
  double high = 1;
  long long count = 1;          // swept values
  int cells = 1;                // cells along the axis: at most one per value and one per pixel
  std::optional<double> given;  // the swept input's value in the design given
};

struct TSweepMapData {
  QString title;
  QString value_label;  // the result, as its curve would be named
  QChar separator;
  QStringList fixed_inputs;
  QString given_label;          // "Given design: dsz=3.5, ford=6000"
  TMapAxis x;                   // the inner input, across
  TMapAxis y;                   // the outer input, up
  std::vector<TMapCell> cells;  // row by row from the lowest y, x.cells to a row
  TPlotTexts texts;             // the words its painter adds
};

}  // namespace zelvanor
