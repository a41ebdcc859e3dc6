#include "workshop/page_texts.h"

#include <QCoreApplication>

#include "workshop/part_names.h"

namespace zelvanor {

TPageTexts WindowPageTexts() {
  TPageTexts texts;
  texts.part_name = WindowPartName;
  texts.seam = QCoreApplication::translate("PageText", "seam");
  texts.circumference = QCoreApplication::translate("PageText", "circumference = %1");
  texts.length_along = QCoreApplication::translate("PageText", "length = %1");
  texts.inside_cylinder = QCoreApplication::translate("PageText", "inside Ø %1");
  texts.inside_cone = QCoreApplication::translate("PageText", "inside Ø %1 to %2");
  texts.length = QCoreApplication::translate("PageText", ", length %1");
  texts.cone_radii = QCoreApplication::translate("PageText", ", slant radii %1 and %2, sweep %3");
  texts.colours_pie_cone = QCoreApplication::translate(
      "PageText", "its first straight edge is green, the seam side teal, its wide end red, its narrow end blue");
  texts.colours_cone = QCoreApplication::translate(
      "PageText", "its first straight edge is green, the seam side teal, arc a red, arc b blue");
  texts.colours_cylinder = QCoreApplication::translate(
      "PageText", "its first side is green, the seam side teal, its port-side end blue, its far end red");
  texts.part_line = QCoreApplication::translate("PageText", "%1 — %2: %3");
  texts.outline_line = QCoreApplication::translate("PageText", "Outline: %1.");
  texts.inputs_line = QCoreApplication::translate("PageText", "Inputs: %1");
  texts.segment_ends = QCoreApplication::translate(
      "PageText", "Port-side end (%1): %2; far end (%3): %4. The printed face is the outside.");
  texts.joint_end = QCoreApplication::translate("PageText", "joint %1, meets %2");
  texts.square_end = QCoreApplication::translate("PageText", "square joint, meets %1");
  texts.port_end = QCoreApplication::translate("PageText", "the port");
  texts.open_end = QCoreApplication::translate("PageText", "the open end");
  texts.blue = QCoreApplication::translate("PageText", "blue");
  texts.red = QCoreApplication::translate("PageText", "red");
  texts.contents_too_large = QCoreApplication::translate("PageText", "%1: %2, too large to print");
  texts.contents_one_page = QCoreApplication::translate("PageText", "%1: %2, on one page");
  texts.contents_tiled = QCoreApplication::translate("PageText", "%1: %2, map and %3");
  texts.tile = QCoreApplication::translate("PageText", "tile");
  texts.tiles = QCoreApplication::translate("PageText", "tiles");
  texts.contents_cut_list = QCoreApplication::translate("PageText", "%1: cut list");
  texts.contents_nested = QCoreApplication::translate("PageText", "%1: %2, nested");
  texts.stock_sheet = QCoreApplication::translate("PageText", "stock sheet");
  texts.stock_sheets = QCoreApplication::translate("PageText", "stock sheets");
  texts.true_scale = QCoreApplication::translate("PageText", "true scale 1:1");
  texts.whole_pattern = QCoreApplication::translate("PageText", "whole pattern on this page");
  texts.tile_of = QCoreApplication::translate("PageText", "page row %1, column %2 (of %3 × %4)");
  texts.page_of = QCoreApplication::translate("PageText", "%1 of %2");
  texts.next_to = QCoreApplication::translate("PageText", "next to %1");
  texts.not_true_scale = QCoreApplication::translate("PageText", "not printed at true scale");
  texts.map_of = QCoreApplication::translate("PageText", "map of its %1 (this page is not to scale)");
  texts.true_scale_page = QCoreApplication::translate("PageText", "true-scale page");
  texts.true_scale_pages = QCoreApplication::translate("PageText", "true-scale pages");
  texts.grid = QCoreApplication::translate("PageText", "Grid of %1 and %2; ");
  texts.row = QCoreApplication::translate("PageText", "row");
  texts.rows = QCoreApplication::translate("PageText", "rows");
  texts.column = QCoreApplication::translate("PageText", "column");
  texts.columns = QCoreApplication::translate("PageText", "columns");
  texts.one_cell_printed = QCoreApplication::translate("PageText", "its cell is printed.");
  texts.all_cells_printed = QCoreApplication::translate("PageText", "all %1 cells are printed.");
  texts.one_reached_cell_printed =
      QCoreApplication::translate("PageText", "only the 1 cell that the pattern reaches is printed.");
  texts.reached_cells_printed =
      QCoreApplication::translate("PageText", "only the %1 cells that the pattern reaches are printed.");
  texts.overlap = QCoreApplication::translate(
      "PageText",
      "Neighbouring pages share %1. Trim a page along its dashed join line, lay it over its neighbour so that the magenta crosses meet, and tape.");
  texts.turned = QCoreApplication::translate("PageText", "On paper the pattern is turned by %1°; %2.");
  texts.cell_page = QCoreApplication::translate("PageText", "Each cell shows the number of its page.");
  texts.pages_by_cell = QCoreApplication::translate("PageText", "Pages by cell (row,column):");
  texts.map_cell = QCoreApplication::translate("PageText", "%1,%2\np. %3");
  texts.too_large = QCoreApplication::translate(
      "PageText",
      "At true scale this pattern would need more than %1 pages of %2. Cut it from the DXF or the SVG sheet instead.");
  texts.neighbour = QCoreApplication::translate("PageText", "r%1 c%2");
  texts.calibration = QCoreApplication::translate(
      "PageText",
      "Both bars must measure 100 mm, across and along the page.\nIf they do not, print again at actual size (100 %).");
  return texts;
}

}  // namespace zelvanor
