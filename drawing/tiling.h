#pragma once

// Lays a true-scale pattern over sheets of paper. The pattern is turned to
// the angle that needs the fewest pages, a grid of cells is laid around it,
// and only the cells that the pattern's sheet or ink reaches become pages.
// Each page prints its cell plus half the overlap on every side, so that
// neighbouring pages share a strip of `overlap` millimetres with the join
// line in its middle.

#include <optional>
#include <vector>

#include "drawing/pattern_figure.h"
#include "drawing/sector_geometry.h"

struct TTileSheet {
  double width = 0;    // mm of pattern content one page can hold
  double height = 0;
  double overlap = 0;  // mm shared by neighbouring pages
};

struct TTile {
  int row = 0;     // from 1, top row first
  int column = 0;  // from 1, left column first
  TBox cell;       // in the turned pattern's frame
};

struct TTiling {
  double rotation = 0;  // degrees the pattern is turned on paper
  int rows = 0;
  int columns = 0;
  bool single_page = false;  // the whole pattern fits one page: no grid, no overlap
  TBox grid;                 // all cells together
  std::vector<TTile> tiles;  // the pages, row by row
  // Where the turned figure's labels and marks stand (as LabelBoxes gives
  // them), each label moved off the joins into one page.
  std::vector<TBox> labels;
};

// Empty when the pattern needs more than `max_pages` pages.
std::optional<TTiling> TilePattern(const TPatternFigure& figure, const TTextMeasure& measure,
                                   const TTileSheet& sheet, int max_pages);

// The part of the turned pattern's frame that a tile's page shows.
TBox PageWindow(const TTiling& tiling, const TTile& tile, const TTileSheet& sheet);
