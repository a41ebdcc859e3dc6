#include "workshop/page_texts.h"

#include <QCoreApplication>

#include "workshop/part_names.h"

namespace zelvanor {

namespace {

// In the order of TSection: the letter of a section's segments in the route
// views (distinct in each language), and the section in running text.
constexpr std::array<std::array<const char*, 2>, 5> kSectionTags{{
    {QT_TRANSLATE_NOOP3("PageText", "H", "tag of the header's segments")},
    {QT_TRANSLATE_NOOP3("PageText", "D", "tag of the diffuser's segments")},
    {QT_TRANSLATE_NOOP3("PageText", "B", "tag of the belly's segments")},
    {QT_TRANSLATE_NOOP3("PageText", "K", "tag of the baffle cone's segments")},
    {QT_TRANSLATE_NOOP3("PageText", "T", "tag of the tailpipe's segments")},
}};
constexpr std::array<const char*, 5> kSectionTexts{
    QT_TRANSLATE_NOOP("PageText", "header"),   QT_TRANSLATE_NOOP("PageText", "diffuser"),
    QT_TRANSLATE_NOOP("PageText", "belly"),    QT_TRANSLATE_NOOP("PageText", "konfuzor"),
    QT_TRANSLATE_NOOP("PageText", "tailpipe"),
};

// In the order of kInputAxes.
constexpr std::array<const char*, kInputAxes.size()> kInputAxisCaptions{
    QT_TRANSLATE_NOOP("PlotText", "Engine speed ford (1/min)"),
    QT_TRANSLATE_NOOP("PlotText", "Exhaust open angle szog (°)"),
    QT_TRANSLATE_NOOP("PlotText", "Wave velocity seb (m/s)"),
    QT_TRANSLATE_NOOP("PlotText", "Header diameter D1, d1 (mm)"),
    QT_TRANSLATE_NOOP("PlotText", "Belly factor d3 (D3 = D1 × d3)"),
    QT_TRANSLATE_NOOP("PlotText", "Tailpipe factor d5 (D5 = D1 × d5)"),
    QT_TRANSLATE_NOOP("PlotText", "Header length factor l1 (L1 = D1 × l1)"),
    QT_TRANSLATE_NOOP("PlotText", "Tailpipe length factor l5 (L5 = D5 × l5)"),
    QT_TRANSLATE_NOOP("PlotText", "Diffuser half-cone dsz (°)"),
    QT_TRANSLATE_NOOP("PlotText", "Konfuzor half-cone ksz (°)"),
    QT_TRANSLATE_NOOP("PlotText", "Exhaust gas temperature egt (°C)"),
};

// A section's name as the window's parts give it.
QString WindowSectionName(TSection section) {
  TFlatPart part;
  part.section = section;
  return WindowPartName(part);
}

}  // namespace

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
  for (std::size_t i = 0; i < kSectionNames.size(); ++i) {
    texts.section_names[i] = WindowSectionName(kSectionNames[i].section);
    texts.section_tags[i] = QCoreApplication::translate("PageText", kSectionTags[i][0], kSectionTags[i][1]);
    texts.section_texts[i] = QCoreApplication::translate("PageText", kSectionTexts[i]);
  }
  texts.chamber_title =
      QCoreApplication::translate("PageText", "%1 — expansion chamber — %2, scale 1:%3 — dimensions in %4");
  texts.side_view = QCoreApplication::translate("PageText", "side view");
  texts.plan_and_elevation = QCoreApplication::translate("PageText", "plan and elevation");
  texts.millimetres = QCoreApplication::translate("PageText", "mm", "dimensions in …");
  texts.inches = QCoreApplication::translate("PageText", "inches", "dimensions in …");
  texts.inputs_title = QCoreApplication::translate("PageText", "Inputs");
  texts.input_rows = {QCoreApplication::translate("PageText", "Engine speed (ford)"),
                      QCoreApplication::translate("PageText", "Exhaust open angle (szog)"),
                      QCoreApplication::translate("PageText", "Wave velocity (seb)"),
                      QCoreApplication::translate("PageText", "D1 (d1)"),
                      QCoreApplication::translate("PageText", "D3 = D1 × (d3)"),
                      QCoreApplication::translate("PageText", "D5 = D1 × (d5)"),
                      QCoreApplication::translate("PageText", "L1 = D1 × (l1)"),
                      QCoreApplication::translate("PageText", "L5 = D5 × (l5)"),
                      QCoreApplication::translate("PageText", "Diffuser half-cone (dsz)"),
                      QCoreApplication::translate("PageText", "Konfuzor half-cone (ksz)")};
  texts.chamber_table = QCoreApplication::translate("PageText", "Chamber, %1");
  texts.cone_table = QCoreApplication::translate("PageText", "Cone patterns");
  texts.cone_table_inside = QCoreApplication::translate("PageText", "Cone patterns, inside");
  texts.pages_table = QCoreApplication::translate("PageText", "Pages");
  texts.and_more = QCoreApplication::translate("PageText", "… and %1 more");
  texts.seam_allowance =
      QCoreApplication::translate("PageText", "a seam allowance of %1 along each part's seam edge (bend line dashed)");
  texts.no_seam_allowance = QCoreApplication::translate("PageText", "no seam allowance (a butt weld)");
  texts.rolling_lines = QCoreApplication::translate("PageText", "rolling lines every %1°");
  texts.no_rolling_lines = QCoreApplication::translate("PageText", "no rolling lines");
  texts.sheet_conventions = QCoreApplication::translate(
      "PageText",
      "Sheet thickness %1, %2; etch marks in amber: match marks at the quarter points of each end, centre marks, %3.");
  texts.developed_conventions = QCoreApplication::translate(
      "PageText",
      "Diameters are inside (gas side). Each part is developed on the sheet's mid-surface: a cylinder at D + s, a cone of half-angle α at D + s/cos α at each end (sweep unchanged).");
  texts.true_scale_footer = QCoreApplication::translate(
      "PageText",
      "The parts on the following pages are at true scale; check both 100 mm bars on each of them before cutting.");
  texts.lr_dimension = QCoreApplication::translate("PageText", "Lr = %1 (from the port to the middle of the konfuzor)");
  texts.plan = QCoreApplication::translate("PageText", "Plan");
  texts.elevation = QCoreApplication::translate("PageText", "Elevation");
  texts.roll = QCoreApplication::translate("PageText", ", roll %1");
  texts.joints_title = QCoreApplication::translate("PageText", "Joints along the centreline");
  texts.joint_line = QCoreApplication::translate("PageText", "%1:  %2 from the port, %3");
  texts.segments_title = QCoreApplication::translate("PageText", "Segments from the port");
  texts.tag_line = QCoreApplication::translate("PageText", "%1 = %2");
  texts.tag_example = QCoreApplication::translate("PageText", "%1 = %2 2/2, and so on");
  texts.belly_warning_first = QCoreApplication::translate("PageText", "L3 is negative (%1): the two cones overlap,");
  texts.belly_warning_second =
      QCoreApplication::translate("PageText", "and this chamber cannot be built as calculated.");
  texts.cut_list = QCoreApplication::translate("PageText", "cut list");
  texts.cut_list_page = QCoreApplication::translate("PageText", " (page %1 of %2)");
  texts.part_column = QCoreApplication::translate("PageText", "Part");
  texts.flat_size_column = QCoreApplication::translate("PageText", "Flat size (bounding box)");
  texts.outline_column = QCoreApplication::translate("PageText", "Outline (cut)");
  texts.area_column = QCoreApplication::translate("PageText", "Area");
  texts.total_area = QCoreApplication::translate("PageText", "Total sheet area");
  texts.cut_list_note = QCoreApplication::translate(
      "PageText", "Sheet thickness %1; each part developed on the sheet's mid-surface, its seam strip included.");
  texts.stock_sheet_of = QCoreApplication::translate("PageText", "stock sheet %1 of %2");
  texts.scale = QCoreApplication::translate("PageText", "scale 1:%1");
  texts.stock_sheet_note = QCoreApplication::translate(
      "PageText",
      "Drawn to scale 1:%1, not for cutting: each part turned and placed as the nesting lays it out, its name in its middle. Cut the parts from the DXF.");
  texts.calibration = QCoreApplication::translate(
      "PageText",
      "Both bars must measure 100 mm, across and along the page.\nIf they do not, print again at actual size (100 %).");
  return texts;
}

TPlotTexts WindowPlotTexts() {
  TPlotTexts texts;
  for (std::size_t i = 0; i < kInputAxes.size(); ++i) {
    texts.input_axes[i] = QCoreApplication::translate("PlotText", kInputAxisCaptions[i]);
  }
  texts.cones = {WindowSectionName(TSection::Diffuzor), WindowSectionName(TSection::Konfuzor)};
  texts.plot_title = QCoreApplication::translate("PlotText", "Expansion chamber: %1 against %2");
  texts.grid_plot_title = QCoreApplication::translate("PlotText", "Expansion chamber: %1 against %2 for each %3");
  texts.map_title = QCoreApplication::translate("PlotText", "Expansion chamber: %1 over %2 and %3");
  texts.angle_axis = QCoreApplication::translate("PlotText", "Angle (°)");
  texts.length_axis = QCoreApplication::translate("PlotText", "Length (mm)");
  texts.given_design = QCoreApplication::translate("PlotText", "Given design: %1");
  texts.fixed_inputs = QCoreApplication::translate("PlotText", "Fixed inputs: %1");
  texts.no_result = QCoreApplication::translate("PlotText", "No valid result (message or fault)");
  texts.negative_belly = QCoreApplication::translate("PlotText", "Negative belly length (L3 < 0)");
  texts.nothing_to_plot =
      QCoreApplication::translate("PlotText", "No design of this sweep has valid results: nothing to plot");
  texts.nothing_to_map =
      QCoreApplication::translate("PlotText", "No design of this sweep has valid results: nothing to map");
  texts.pulse_title = QCoreApplication::translate("PlotText", "Exhaust pulse at %1/min, Lr = %2 mm");
  texts.crank_axis = QCoreApplication::translate("PlotText", "Crank angle after top centre (degrees)");
  texts.pressure_axis = QCoreApplication::translate("PlotText", "Pressure (kPa, absolute)");
  texts.at_port = QCoreApplication::translate("PlotText", "at the port");
  texts.in_belly = QCoreApplication::translate("PlotText", "in the middle of the belly");
  texts.port_opens = QCoreApplication::translate("PlotText", "port opens");
  texts.port_closes = QCoreApplication::translate("PlotText", "port closes");
  texts.formula_return = QCoreApplication::translate("PlotText", "return after 2 Lr / seb");
  texts.simulated_return = QCoreApplication::translate("PlotText", "return after 2 Lr / simulated mean c");
  texts.diagram_title = QCoreApplication::translate("PlotText", "Pressure along the chamber at %1/min");
  texts.position_axis = QCoreApplication::translate("PlotText", "Position from the port (mm)");
  return texts;
}

TWaveNoteTexts WindowWaveNoteTexts() {
  TWaveNoteTexts texts;
  texts.transfer = QCoreApplication::translate(
                       "WaveNote",
                       "The transfer ports are not modelled: the cylinder only blows down into the pipe and takes back "
                       "what the pipe returns.")
                       .toStdString();
  texts.periodic = QCoreApplication::translate(
                       "WaveNote", "Periodic after %1 cycles (the port's pressure repeats within %2 % of its peak).")
                       .toStdString();
  texts.not_settled =
      QCoreApplication::translate(
          "WaveNote", "Not settled: after %1 cycles the port's pressure still moves by %2 % of its peak in a cycle.")
          .toStdString();
  texts.sound_speed =
      QCoreApplication::translate("WaveNote", "Simulated mean sound speed in the chamber %1 m/s beside seb = %2 m/s.")
          .toStdString();
  texts.port_open =
      QCoreApplication::translate("WaveNote", "Port open %1 to %2 degrees after top centre; Lr = %3 mm.").toStdString();
  texts.port_pressures =
      QCoreApplication::translate("WaveNote", "Port pressure at closing %1 kPa, lowest while open %2 kPa.")
          .toStdString();
  texts.plugging = QCoreApplication::translate("WaveNote",
                                               "Plugging pulse at the port at %1 degrees after top centre: %2 degrees "
                                               "from port closing (%3 ms).")
                       .toStdString();
  texts.implied_return = QCoreApplication::translate("WaveNote",
                                                     "Lr implies the return at %1 degrees with seb, at %2 degrees with "
                                                     "the simulated mean sound speed.")
                             .toStdString();
  return texts;
}

}  // namespace zelvanor
