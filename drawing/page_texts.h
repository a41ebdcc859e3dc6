#pragma once

// The words of the PDF's part pages, apart from the code that sets them, so
// that a window can draw the same pages in its own language. Each text is a
// template whose %1, %2 … take the numbers and names in the order given;
// the default is the English of the files zelvanor-cli writes.

#include <QString>

#include <functional>

#include "parts/flat_part.h"

namespace zelvanor {

struct TPageTexts {
  // A part's name, as its pages and the first page's list give it.
  std::function<QString(const TFlatPart&)> part_name = [](const TFlatPart& part) {
    return QString::fromStdString(PartName(part));
  };

  // On the part's figure.
  QString seam = QStringLiteral("seam");
  QString circumference = QStringLiteral("circumference = %1");
  QString length_along = QStringLiteral("length = %1");

  // Its key dimensions; the commas are where a narrow part's label breaks.
  QString inside_cylinder = QStringLiteral("inside \u00D8 %1");
  QString inside_cone = QStringLiteral("inside \u00D8 %1 to %2");
  QString length = QStringLiteral(", length %1");
  QString cone_radii = QStringLiteral(", slant radii %1 and %2, sweep %3");

  // What each colour of its outline is.
  QString colours_pie_cone =
      QStringLiteral("its first straight edge is green, the seam side teal, its wide end red, its narrow end blue");
  QString colours_cone = QStringLiteral("its first straight edge is green, the seam side teal, arc a red, arc b blue");
  QString colours_cylinder =
      QStringLiteral("its first side is green, the seam side teal, its port-side end blue, its far end red");

  // The header lines of its pages: design, part, key dimensions; colours; inputs.
  QString part_line = QStringLiteral("%1 \u2014 %2: %3");
  QString outline_line = QStringLiteral("Outline: %1.");
  QString inputs_line = QStringLiteral("Inputs: %1");

  // Where a bent chamber's segment goes: colour and end of each side.
  QString segment_ends = QStringLiteral("Port-side end (%1): %2; far end (%3): %4. The printed face is the outside.");
  QString joint_end = QStringLiteral("joint %1, meets %2");
  QString square_end = QStringLiteral("square joint, meets %1");
  QString port_end = QStringLiteral("the port");
  QString open_end = QStringLiteral("the open end");
  QString blue = QStringLiteral("blue");
  QString red = QStringLiteral("red");

  // The first page's list of pages: page range, part, and how it is printed.
  QString contents_too_large = QStringLiteral("%1: %2, too large to print");
  QString contents_one_page = QStringLiteral("%1: %2, on one page");
  QString contents_tiled = QStringLiteral("%1: %2, map and %3");
  QString tile = QStringLiteral("tile");
  QString tiles = QStringLiteral("tiles");
  QString contents_cut_list = QStringLiteral("%1: cut list");
  QString contents_nested = QStringLiteral("%1: %2, nested");
  QString stock_sheet = QStringLiteral("stock sheet");
  QString stock_sheets = QStringLiteral("stock sheets");

  // The captions of a pattern's pages, after the part's name.
  QString true_scale = QStringLiteral("true scale 1:1");
  QString whole_pattern = QStringLiteral("whole pattern on this page");
  QString tile_of = QStringLiteral("page row %1, column %2 (of %3 \u00D7 %4)");
  QString page_of = QStringLiteral("%1 of %2");
  QString next_to = QStringLiteral("next to %1");
  QString not_true_scale = QStringLiteral("not printed at true scale");
  QString map_of = QStringLiteral("map of its %1 (this page is not to scale)");
  QString true_scale_page = QStringLiteral("true-scale page");
  QString true_scale_pages = QStringLiteral("true-scale pages");

  // The map's notes.
  QString grid = QStringLiteral("Grid of %1 and %2; ");
  QString row = QStringLiteral("row");
  QString rows = QStringLiteral("rows");
  QString column = QStringLiteral("column");
  QString columns = QStringLiteral("columns");
  QString one_cell_printed = QStringLiteral("its cell is printed.");
  QString all_cells_printed = QStringLiteral("all %1 cells are printed.");
  QString one_reached_cell_printed = QStringLiteral("only the 1 cell that the pattern reaches is printed.");
  QString reached_cells_printed = QStringLiteral("only the %1 cells that the pattern reaches are printed.");
  QString overlap = QStringLiteral(
      "Neighbouring pages share %1. Trim a page along its dashed join line, lay it over its neighbour so that the "
      "magenta crosses meet, and tape.");
  QString turned = QStringLiteral("On paper the pattern is turned by %1\u00B0; %2.");
  QString cell_page = QStringLiteral("Each cell shows the number of its page.");
  QString pages_by_cell = QStringLiteral("Pages by cell (row,column):");
  QString map_cell = QStringLiteral("%1,%2\np. %3");
  QString too_large = QStringLiteral(
      "At true scale this pattern would need more than %1 pages of %2. Cut it from the DXF or the SVG sheet "
      "instead.");

  // A tile's notes towards its neighbours: row and column.
  QString neighbour = QStringLiteral("r%1 c%2");

  // Beside the calibration bars.
  QString calibration = QStringLiteral(
      "Both bars must measure 100 mm, across and along the page.\nIf they do not, print again at actual size "
      "(100 %).");
};

}  // namespace zelvanor
