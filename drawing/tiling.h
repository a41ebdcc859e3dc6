#pragma once

// Lays a true-scale pattern over printed pages. The pattern is turned to
// the angle that needs the fewest pages, a grid of cells is laid around it,
// and only the cells that the pattern's metal or ink reaches become pages.
// Each page prints its cell plus half the overlap on every side, so that
// neighbouring pages share a strip of `overlap` millimetres with the join
// line in its middle.

#include <QString>

#include <optional>
#include <vector>

#include "drawing/pattern_figure.h"
#include "parts/geometry_types.h"

namespace zelvanor {

struct TPrintPage {
  double width = 0;  // mm of pattern content one page can hold
  double height = 0;
  double overlap = 0;  // mm shared by neighbouring pages
  // A neighbour's row and column, as the notes towards it name it.
  QString neighbour_name = QStringLiteral("r%1 c%2");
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
  // them), each label moved into the own area of one page.
  std::vector<TBox> labels;
};

// Font size in mm of the notes that name a page's neighbours.
inline constexpr double kNeighbourNoteEm = 2.6;

// A page names the neighbour on each side in the middle of that side of its
// own area.
struct TNeighbourNote {
  int row = 0;
  int column = 0;
  QString text;
  TBox box;  // in the turned pattern's frame
  // No place along its side is clear of the pattern's lines: the page's
  // caption names this neighbour instead.
  bool in_caption = false;
};

// Empty when the pattern needs more than `max_pages` pages.
std::optional<TTiling> TilePattern(const TPatternFigure& figure, const TTextMeasure& measure, const TPrintPage& page,
                                   int max_pages);

// The part of the turned pattern's frame that a tile's page shows.
TBox PageWindow(const TTiling& tiling, const TTile& tile, const TPrintPage& page);
// The part that only this page shows: its cell less the half overlap on
// every side, which the neighbour prints too. Labels stand only here, so
// that trimming along a join line cuts none and none is printed twice.
TBox OwnArea(const TTiling& tiling, const TTile& tile, const TPrintPage& page);
// The notes towards the four neighbours above, below, left and right, in
// that order, whether those pages are printed or not: each along its side
// of the page's own area, clear of the turned figure's strokes (FigureInk).
std::vector<TNeighbourNote> NeighbourNotes(const TTiling& tiling, const TTile& tile, const TPrintPage& page,
                                           const TTextMeasure& measure, const TFigureInk& turned);

}  // namespace zelvanor
