#pragma once

// The words of the PDF's pages, apart from the code that sets them, so that
// a window can draw the same pages in its own language: the first page with
// its side view or route views, the part pages, the cut list and the stock
// sheets. Each text is a template whose %1, %2 … take the numbers and names
// in the order given; the default is the English of the files zelvanor-cli
// writes.

#include <QString>

#include <array>
#include <functional>

#include "parts/flat_part.h"

namespace zelvanor {

// One text per section, in the order of TSection.
using TSectionWords = std::array<QString, kSectionNames.size()>;

// The files' section names ("Diffúzor"), or their running English
// ("diffuser").
inline TSectionWords FilesSectionWords(const char* TSectionNames::*which) {
  TSectionWords words;
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = QString::fromUtf8(kSectionNames[i].*which);
  return words;
}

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

  // The sections: their names (the cone table's columns, the route views'
  // key), the tags of their segments in the route views ("D" of "D2"), and
  // their names on the side view, in running text.
  TSectionWords section_names = FilesSectionWords(&TSectionNames::name);
  TSectionWords section_tags = [] {
    TSectionWords tags = FilesSectionWords(&TSectionNames::name);
    for (QString& tag : tags) tag = tag.left(1);
    return tags;
  }();
  TSectionWords section_texts = FilesSectionWords(&TSectionNames::text);

  // The first page's title: design, view, scale, units.
  QString chamber_title = QStringLiteral("%1 \u2014 expansion chamber \u2014 %2, scale 1:%3 \u2014 dimensions in %4");
  QString side_view = QStringLiteral("side view");
  QString plan_and_elevation = QStringLiteral("plan and elevation");
  QString millimetres = QStringLiteral("mm");
  QString inches = QStringLiteral("inches");

  // Its tables, the ten inputs in the order of kInputFields.
  QString inputs_title = QStringLiteral("Inputs");
  std::array<QString, 10> input_rows{
      QStringLiteral("Engine speed (ford)"),      QStringLiteral("Exhaust open angle (szog)"),
      QStringLiteral("Wave velocity (seb)"),      QStringLiteral("D1 (d1)"),
      QStringLiteral("D3 = D1 \u00D7 (d3)"),       QStringLiteral("D5 = D1 \u00D7 (d5)"),
      QStringLiteral("L1 = D1 \u00D7 (l1)"),       QStringLiteral("L5 = D5 \u00D7 (l5)"),
      QStringLiteral("Diffuser half-cone (dsz)"), QStringLiteral("Konfuzor half-cone (ksz)")};
  QString chamber_table = QStringLiteral("Chamber, %1");
  QString cone_table = QStringLiteral("Cone patterns");
  QString cone_table_inside = QStringLiteral("Cone patterns, inside");
  QString pages_table = QStringLiteral("Pages");
  QString and_more = QStringLiteral("\u2026 and %1 more");

  // Its notes: the conventions the parts are developed by, and the footer.
  QString seam_allowance = QStringLiteral("a seam allowance of %1 along each part's seam edge (bend line dashed)");
  QString no_seam_allowance = QStringLiteral("no seam allowance (a butt weld)");
  QString rolling_lines = QStringLiteral("rolling lines every %1\u00B0");
  QString no_rolling_lines = QStringLiteral("no rolling lines");
  QString sheet_conventions = QStringLiteral(
      "Sheet thickness %1, %2; etch marks in amber: match marks at the quarter points of each end, centre marks, "
      "%3.");
  QString developed_conventions = QStringLiteral(
      "Diameters are inside (gas side). Each part is developed on the sheet's mid-surface: a cylinder at D + s, a "
      "cone of half-angle \u03B1 at D + s/cos \u03B1 at each end (sweep unchanged).");
  QString true_scale_footer = QStringLiteral(
      "The parts on the following pages are at true scale; check both 100 mm bars on each of them before cutting.");

  // The side view's Lr, from the port to the middle of the konfuzor.
  QString lr_dimension = QStringLiteral("Lr = %1 (from the port to the middle of the konfuzor)");

  // The route views: their names, the bends' rolls, the list beside them.
  QString plan = QStringLiteral("Plan");
  QString elevation = QStringLiteral("Elevation");
  QString roll = QStringLiteral(", roll %1");
  QString joints_title = QStringLiteral("Joints along the centreline");
  QString joint_line = QStringLiteral("%1:  %2 from the port, %3");
  QString segments_title = QStringLiteral("Segments from the port");
  QString tag_line = QStringLiteral("%1 = %2");
  QString tag_example = QStringLiteral("%1 = %2 2/2, and so on");  // the diffuser's second segment of two

  // The warning of a negative belly length, in two halves.
  QString belly_warning_first = QStringLiteral("L3 is negative (%1): the two cones overlap,");
  QString belly_warning_second = QStringLiteral("and this chamber cannot be built as calculated.");

  // The cut list.
  QString cut_list = QStringLiteral("cut list");
  QString cut_list_page = QStringLiteral(" (page %1 of %2)");
  QString part_column = QStringLiteral("Part");
  QString flat_size_column = QStringLiteral("Flat size (bounding box)");
  QString outline_column = QStringLiteral("Outline (cut)");
  QString area_column = QStringLiteral("Area");
  QString total_area = QStringLiteral("Total sheet area");
  QString cut_list_note =
      QStringLiteral("Sheet thickness %1; each part developed on the sheet's mid-surface, its seam strip included.");

  // A stock sheet's page.
  QString stock_sheet_of = QStringLiteral("stock sheet %1 of %2");
  QString scale = QStringLiteral("scale 1:%1");
  QString stock_sheet_note = QStringLiteral(
      "Drawn to scale 1:%1, not for cutting: each part turned and placed as the nesting lays it out, its name in its "
      "middle. Cut the parts from the DXF.");

  // Beside the calibration bars.
  QString calibration = QStringLiteral(
      "Both bars must measure 100 mm, across and along the page.\nIf they do not, print again at actual size "
      "(100 %).");
};

}  // namespace zelvanor
