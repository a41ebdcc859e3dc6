#include "cli/option_table.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "cli/workshop_arguments.h"
#include "drawing/paper_name.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"
#include "parts/dimension_text.h"
#include "parts/route.h"
#include "waves/verification_cases.h"

namespace zelvanor {

namespace {

// Every output that draws the chamber's parts: what the options shaping the
// parts need one of.
const std::vector<std::string_view> kPartOutputs = {kPdf, kSvg, kDxf, kGeometry, kMesh, kStep, kCutList};

// Everything a run writes besides its printed results.
const std::vector<std::string_view> kWrittenOutputs = {kReport, kPdf, kSvg, kDxf, kCutList, kGeometry, kMesh, kStep};

// The runs of the chamber's waves: what the engine and solver options need one of.
const std::vector<std::string_view> kWaveRuns = {kWaves, kWavesRpm, kWaveDiagram};

std::vector<std::string_view> Plus(std::vector<std::string_view> list, std::initializer_list<std::string_view> more) {
  list.insert(list.end(), more);
  return list;
}

// Each row names only what it sets; GCC 12 would warn of every member a
// designated initializer leaves at its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<TOption> kOptions = {
    {.name = kHelp, .short_name = 'h', .job = TJob::Answer, .help = "Displays help on commandline options."},
    {.name = kVersion, .short_name = 'v', .job = TJob::Answer, .help = "Displays version information."},
    {.name = kSeparator,
     .value_name = "C",
     .values = TValueKind::Text,
     .help = "Decimal separator (default: the one of the regional settings): one character that cannot be part "
             "of a number, so not a digit, a sign, \"e\", \"E\", \"=\", a space or a control or invisible "
             "character.",
     .excludes = {kFromReport},
     .excludes_why = "a report always has a decimal point"},
    {.name = kJson, .help = "Print one JSON object instead of the result table."},
    {.name = kReport,
     .value_name = "FILE",
     .values = TValueKind::File,
     .help = "After the Calculate, save the report into FILE as the window's Save does (- for standard output)."},
    {.name = kPdf,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "After a valid Calculate, write the chamber drawing and the true-scale cone templates, tiled over "
             "pages, into FILE as PDF (- for standard output)."},
    {.name = kSvg,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Write every part at true scale on one SVG sheet (mm), one closed red path per part, into FILE (- "
             "for standard output)."},
    {.name = kDxf,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Write every part in mm into FILE as DXF (- for standard output): one closed polyline per part on "
             "layer CUT, marks on ETCH, texts on TEXT."},
    {.name = kPaper,
     .value_name = "NAME",
     .values = TValueKind::Paper,
     .job = TJob::Drawing,
     .help = "Paper of the PDF (default A4): {values}; Tabloid is 11 x 17 in.",
     .default_value = "A4"},
    {.name = kBend,
     .value_name = "POS:ANGLE[:ROLL]",
     .values = TValueKind::Text,
     .job = TJob::Drawing,
     .help = "Bend the chamber: its centreline turns by ANGLE degrees (0 < ANGLE < 180) at the joint centre POS "
             "mm along it from the port, towards the previous bend's direction turned by ROLL degrees (default "
             "0) about the incoming axis, right hand downstream; the first bend's from the x axis. Repeatable, "
             "in order from the port. Each section is cut into segments of its own cone or cylinder at the "
             "bends inside it, every joint one plane whose cut both segments share.",
     .goes_with = kPartOutputs,
     .excludes = {kRoute},
     .repeatable = true,
     .delimiters = ":"},
    {.name = kRoute,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Read the bends from FILE (- for standard input): one POS:ANGLE[:ROLL] per line, # starts a "
             "comment.",
     .goes_with = kPartOutputs,
     .excludes = {kBend},
     .delimiters = ":"},
    {.name = kSeamSide,
     .value_name = "SIDE",
     .values = TValueKind::SeamSide,
     .job = TJob::Workshop,
     .help = "Where the parts' seams lie, as one line along the chain from the first bend (default inside): "
             "{values}; top is a quarter turn from the inside.",
     .goes_with = kPartOutputs},
    {.name = kGeometry,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Write every part of the chamber (bent along the route, or straight) as JSON into FILE: its kind, "
             "half-angle, apex, its edges in the flat and its placement in 3D (- for standard output)."},
    {.name = kMesh,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Write the chamber's surface (the sheet's mid-surface) as a binary STL mesh in mm into FILE, "
             "facets within 0.05 mm of it, open at the port and the tailpipe's end (- for standard output)."},
    {.name = kStep,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Write the chamber (bent along the route, or straight) into FILE as a STEP model in mm for CAD "
             "programs and tube lasers (- for standard output): one named solid per part, of exact cylinders, "
             "cones and planar cuts, the sheet of --sheet or of the --design file (more than 0) outward from the "
             "inside diameters.",
     .goes_with = {kSheet, kDesign}},
    {.name = kCutList,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Drawing,
     .help = "Write the cut list as CSV into FILE (- for standard output): each part's flat width and height, "
             "the length of its outline and its area, in --units, then the totals and the sheet thickness."},
    {.name = kSheet,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "Sheet thickness in mm (default 0) of the drawn parts. The chamber's diameters are inside "
             "(gas-side) diameters; each part is developed on the sheet's mid-surface: a cone of half-angle A "
             "has the diameter D + MM/cos A at each end, a cylinder D + MM.",
     .goes_with = kPartOutputs},
    {.name = kSeam,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "Width in mm of the seam strip along one straight edge of every part (default 0, a butt weld); "
             "the cut runs outside it and the bend line is drawn dashed.",
     .goes_with = kPartOutputs},
    {.name = kRollingLines,
     .value_name = "DEG",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "Degrees around the axis between the rolling lines etched on the cones (default 15, 0 for none, "
             "at most 180).",
     .goes_with = kPartOutputs},
    {.name = kMaxPart,
     .value_name = "WxH",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "The largest flat part in mm, such as 1250x2500: a part that fits it in no turn is split into the "
             "fewest segments of equal length that do.",
     .goes_with = kPartOutputs,
     .delimiters = "xX"},
    {.name = kStock,
     .value_name = "WxH",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "Stock sheet in mm, such as 1250x2500: the parts are nested by their outlines onto as few of them "
             "as the nesting finds, and the SVG and DXF hold the sheets side by side with the parts in place.",
     .goes_with = kPartOutputs,
     .delimiters = "xX"},
    {.name = kGap,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "Room in mm between two nested parts' outlines (default 10), for the kerf and a clamp; a part may "
             "reach the stock sheet's edge.",
     .goes_with = {kStock}},
    {.name = kNestSeconds,
     .value_name = "S",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "Seconds the nesting may look for fewer stock sheets (default 10); then it keeps the best layout "
             "found so far.",
     .goes_with = {kStock}},
    {.name = kName,
     .value_name = "TEXT",
     .values = TValueKind::Text,
     .job = TJob::Workshop,
     .help = "The design's name on every piece (default: the report's file name with --from-report, else "
             "\"Zelvanor design\").",
     .goes_with = kPartOutputs},
    {.name = kUnits,
     .value_name = "mm|in",
     .values = TValueKind::Units,
     .job = TJob::Workshop,
     .help = "Units of every printed dimension (default mm): {values}; the geometry in the files stays in mm. "
             "Lengths of these options are in mm with a decimal point (or the --separator).",
     .goes_with = kPartOutputs},
    {.name = kFromReport,
     .value_name = "FILE",
     .values = TValueKind::ReportFile,
     .job = TJob::FromReport,
     .help = "Draw from the values of a report saved by the window instead of calculating, once its results "
             "are those its inputs give.",
     .goes_with = kPartOutputs,
     .excludes = {kJson, kReport},
     .excludes_why = "it draws from the report alone"},
    {.name = kDesign,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Design,
     .help = "Calculate, and draw as asked, the design that the workshop window saved into FILE (- for standard "
             "input): its ten input texts, read with the decimal separator of --separator or of the regional "
             "settings as the window reads them, its builder's options, paper and route. The options that the "
             "file holds are not given beside it, nor NAME=TEXT.",
     .excludes = {kFromReport, kBatch, kSolve, kSweep, kEgt, kBend, kRoute, kSeamSide, kSheet, kSeam, kRollingLines,
                  kMaxPart, kStock, kGap, kNestSeconds, kName, kUnits, kPaper, kWaves, kWavesRpm, kWaveDiagram,
                  kWavesCase},
     .excludes_why = "the design file holds the design, its options and its route"},
    {.name = kSolve,
     .value_name = "NAME",
     .values = TValueKind::InputField,
     .job = TJob::Solve,
     .help = "Find the value of input NAME, within its range, at which the result named by --for shows its "
             "VALUE; print it as NAME=TEXT, then the Calculate there. Exit status 4 when no value reaches it, 5 "
             "when several separated values do (each printed as NAME=TEXT).",
     .goes_with = {kFor},
     .excludes = Plus(kWrittenOutputs, {kFromReport}),
     .excludes_why = "it prints the Calculate only; run again with the printed NAME=TEXT for a report or a "
                     "drawing"},
    {.name = kFor,
     .value_name = "RESULT=VALUE",
     .values = TValueKind::ResultValue,
     .job = TJob::Solve,
     .help = "A result field (er, el2, ed3, ebetad ...) and the value it shows, to tenths.",
     .goes_with = {kSolve}},
    {.name = kBatch,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Batch,
     .help = "Calculate every design of FILE (- for standard input) instead of one: comma-separated values "
             "whose header names input fields, one design per line; a field without a column keeps its default "
             "text. Prints one CSV line per design, or with --json one JSON object per line.",
     .excludes = Plus(kWrittenOutputs, {kBend, kRoute, kFromReport, kEgt, kSolve})},
    {.name = kCarry,
     .job = TJob::Batch,
     .help = "Each design starts from what the previous one left, as in the window when the line's texts are "
             "typed over the last ones; otherwise each starts afresh.",
     .goes_with = {kBatch}},
    {.name = kEgt,
     .value_name = "CELSIUS",
     .values = TValueKind::Text,
     .job = TJob::ExhaustGas,
     .help = "Set seb to the speed of sound in the exhaust gas at CELSIUS: sqrt(gamma * R * T) with T = "
             "CELSIUS + 273.15 K, in place of seb=TEXT.",
     .excludes = {kFromReport, kSolve}},
    {.name = kGamma,
     .value_name = "G",
     .values = TValueKind::Text,
     .job = TJob::ExhaustGas,
     .help = "The ratio of the specific heats of the exhaust gas (default 1.35).",
     .goes_with = {kEgt, kSweep, kSolve, kBatch}},
    {.name = kGasConstant,
     .value_name = "R",
     .values = TValueKind::Text,
     .job = TJob::ExhaustGas,
     .help = "The specific gas constant of the exhaust gas in J/(kg K) (default 287).",
     .goes_with = {kEgt, kSweep, kSolve, kBatch}},
    {.name = kSweep,
     .value_name = "NAME=FROM:TO:STEP",
     .values = TValueKind::InputRange,
     .job = TJob::Sweep,
     .help = "Calculate a design for each value FROM, FROM + STEP, ... up to TO of input NAME, the other inputs "
             "as given, and print a line per design as --batch does. Given twice, a grid: the first NAME outer, "
             "the second inner; at most 1000000 designs.",
     .excludes = {kBatch, kSolve, kFromReport, kReport, kPdf, kSvg, kDxf, kCutList, kGeometry, kMesh},
     .repeatable = true,
     .delimiters = ":"},
    {.name = kPlot,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Plot,
     .help = "Draw the results of a sweep of one input against it into FILE, SVG, PDF or PNG by its "
             "ending, the designs without valid results shaded.",
     .goes_with = {kSweep}},
    {.name = kPlotValues,
     .value_name = "LIST",
     .values = TValueKind::ResultList,
     .job = TJob::Plot,
     .help = "The result fields to draw, comma-separated (default el1,el2,el3,el4,el5,el,er), all lengths or "
             "all angles; over a grid, one (default er for --map).",
     .goes_with = {kPlot, kMap}},
    {.name = kPlotSize,
     .value_name = "WxH",
     .values = TValueKind::Text,
     .job = TJob::Plot,
     .help = "The SVG or PNG size in pixels (default 1200x800).",
     .goes_with = {kPlot, kMap}},
    {.name = kMap,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Plot,
     .help = "Draw one result of a grid of two swept inputs into FILE, PNG or SVG by its ending: its colour over "
             "the grid with a scale, the designs without valid results and those with a negative belly "
             "outlined.",
     .goes_with = {kSweep}},
    // The exhaust pulse through the chamber: one block, cli/wave_options.cpp reads it.
    {.name = kWaves,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Waves,
     .help = "Simulate the exhaust pulse through the designed chamber to periodic state at ford and write the "
             "pressure at the port and in the belly over one revolution into FILE: CSV, or a plot as SVG, PDF or "
             "PNG by its ending, with the port's opening and closing and the return time that Lr implies. The "
             "transfer ports are not modelled.",
     .excludes = {kBatch, kSweep, kSolve, kFromReport, kReport, kPdf, kSvg, kDxf, kCutList, kGeometry, kMesh, kJson},
     .excludes_why = "the simulation is a run of its own"},
    {.name = kWavesRpm,
     .value_name = "FROM:TO:STEP",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Simulate every engine speed FROM, FROM + STEP, ... up to TO (1/min, at most 2000 speeds, on every "
             "core) and write, for each, the port's pressure at port closing and its lowest while open into the "
             "file named by the next argument, CSV or a plot as SVG, PDF or PNG by its ending: --waves-rpm "
             "FROM:TO:STEP FILE.",
     .excludes = {kBatch, kSweep, kSolve, kFromReport, kReport, kPdf, kSvg, kDxf, kCutList, kGeometry, kMesh, kJson},
     .excludes_why = "the simulation is a run of its own",
     .delimiters = ":"},
    {.name = kWaveDiagram,
     .value_name = "FILE",
     .values = TValueKind::File,
     .job = TJob::Waves,
     .help = "Draw the settled revolution at ford as a PNG: position along the chamber against crank angle, the "
             "pressure in colour."},
    {.name = kWavesCase,
     .value_name = "NAME",
     .values = TValueKind::WaveCase,
     .job = TJob::Waves,
     .help = "Run the solver's verification problem NAME ({values}) and write its end state as CSV, a line per "
             "cell, into the file named by the next argument: --waves-case NAME FILE.csv.",
     .excludes = {kWaves, kWavesRpm, kWaveDiagram, kBatch, kSweep, kSolve, kFromReport, kReport, kPdf, kSvg, kDxf,
                  kCutList, kGeometry, kMesh, kJson},
     .excludes_why = "it runs a fixed problem, not the design"},
    {.name = kBore,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Cylinder bore in mm (default 54, from 20 to 200).",
     .goes_with = kWaveRuns},
    {.name = kStroke,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Stroke in mm (default 54.5, from 20 to 200).",
     .goes_with = kWaveRuns},
    {.name = kRod,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Connecting rod length in mm, centre to centre (default 110, from 30 to 600, longer than half the "
             "stroke).",
     .goes_with = kWaveRuns},
    {.name = kPortWidth,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Width of the exhaust port in mm as the piston uncovers it (default 38, from 5 to the bore).",
     .goes_with = kWaveRuns},
    {.name = kCompressionRatio,
     .value_name = "R",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Geometric compression ratio, for the cylinder's volume (default 12, from 4 to 25).",
     .goes_with = kWaveRuns},
    {.name = kDischarge,
     .value_name = "CD",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Discharge coefficient of the exhaust port (default 0.75, from 0.3 to 1).",
     .goes_with = kWaveRuns},
    {.name = kReleasePressure,
     .value_name = "BAR",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Absolute cylinder pressure when the exhaust port opens, in bar (default 5, from 1.5 to 30).",
     .goes_with = kWaveRuns},
    {.name = kReleaseTemperature,
     .value_name = "CELSIUS",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Cylinder gas temperature when the exhaust port opens (default 925, from 200 to 2000).",
     .goes_with = kWaveRuns},
    {.name = kAmbientPressure,
     .value_name = "BAR",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Absolute pressure of the atmosphere at the tailpipe's end, in bar (default 1.01325, from 0.5 to "
             "1.2).",
     .goes_with = kWaveRuns},
    {.name = kAmbientTemperature,
     .value_name = "CELSIUS",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Temperature of the atmosphere (default 20, from -40 to 60).",
     .goes_with = kWaveRuns},
    {.name = kWallTemperature,
     .value_name = "CELSIUS",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Temperature of the chamber's wall for the heat transfer (default 350, from 0 to 900).",
     .goes_with = kWaveRuns},
    {.name = kCellSize,
     .value_name = "MM",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "Length of the solver's cells in mm (default 2, from 0.5 to 20).",
     .goes_with = kWaveRuns},
    {.name = kWaveCycles,
     .value_name = "N",
     .values = TValueKind::Text,
     .job = TJob::Waves,
     .help = "The most revolutions simulated before the port's pressure repeats within 0.1 % of its peak "
             "(default 60, from 1 to 200); a run that does not settle says so.",
     .goes_with = kWaveRuns},
    {.name = kNoFriction,
     .job = TJob::Waves,
     .help = "Leave out the wall friction.",
     .goes_with = kWaveRuns},
    {.name = kNoHeatTransfer,
     .job = TJob::Waves,
     .help = "Leave out the heat transfer to the wall.",
     .goes_with = kWaveRuns},
};
#pragma GCC diagnostic pop

bool Lists(const std::vector<std::string_view>& list, std::string_view name) {
  for (const std::string_view item : list) {
    if (item == name) return true;
  }
  return false;
}

std::vector<std::string> DashedAll(const std::vector<std::string_view>& names) {
  std::vector<std::string> dashed;
  for (const std::string_view name : names) dashed.push_back(Dashed(name));
  return dashed;
}

// The two rows need only each other: "--solve and --for go together".
bool GoOnlyTogether(const TOption& option) {
  return option.goes_with.size() == 1 &&
         OptionNamed(option.goes_with.front()).goes_with == std::vector<std::string_view>{option.name};
}

// The first of two rows in the table's order.
bool Before(std::string_view a, std::string_view b) {
  for (const TOption& option : kOptions) {
    if (option.name == a) return true;
    if (option.name == b) return false;
  }
  return false;
}

std::string Pair(std::string_view a, std::string_view b) {
  return Before(a, b) ? Dashed(a) + " and " + Dashed(b) : Dashed(b) + " and " + Dashed(a);
}

// ":" or "x" or "X", quoted.
std::string DelimiterList(std::string_view delimiters) {
  std::vector<std::string> quoted;
  for (const char c : delimiters) quoted.push_back("\"" + std::string(1, c) + "\"");
  return Alternatives(quoted);
}

}  // namespace

std::span<const TOption> OptionTable() { return kOptions; }

const TOption& OptionNamed(std::string_view name) {
  for (const TOption& option : kOptions) {
    if (option.name == name) return option;
  }
  std::fprintf(stderr, "zelvanor-cli: the option table has no row --%.*s\n", static_cast<int>(name.size()),
               name.data());
  std::abort();
}

std::vector<std::string> OptionChoices(TValueKind values) {
  std::vector<std::string> choices;
  switch (values) {
    case TValueKind::Paper:
      for (const TPaper paper : kEveryPaper) choices.push_back(PaperName(paper).toStdString());
      break;
    case TValueKind::Units:
      for (const TUnits units : kEveryUnit) choices.emplace_back(UnitName(units));
      break;
    case TValueKind::SeamSide:
      for (const TSeamSideName& side : kSeamSideNames) choices.emplace_back(side.name);
      break;
    case TValueKind::InputField:
    case TValueKind::InputRange:
      for (const TInputField& field : kInputFields) choices.emplace_back(field.name);
      break;
    case TValueKind::ResultValue:
    case TValueKind::ResultList:
      for (const TResultField& field : kResultFields) choices.emplace_back(field.name);
      break;
    case TValueKind::WaveCase:
      for (const std::string_view name : kVerificationCases) choices.emplace_back(name);
      break;
    case TValueKind::None:
    case TValueKind::Text:
    case TValueKind::File:
    case TValueKind::ReportFile:
      break;
  }
  return choices;
}

std::string ProgramDescription() {
  std::string fields;
  for (const TInputField& field : kInputFields) fields += (fields.empty() ? "" : " ") + std::string(field.name);
  std::vector<std::string> repeatable;
  for (const TOption& option : kOptions) {
    if (option.repeatable) repeatable.push_back(Dashed(option.name));
  }
  return "Runs one Calculate of the expansion chamber from the command line, with --batch one per line of a file, "
         "or with --sweep one per value of an input.\nNAME is an input field: " +
         fields + ", each given at most once; TEXT is read as the window reads it. Each option too is given at "
         "most once, except " + Alternatives(repeatable, " and ") + ".";
}

std::string Alternatives(const std::vector<std::string>& items, std::string_view last_joint) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? std::string(last_joint) : std::string(", ");
    text += items[i];
  }
  return text;
}

std::string Dashed(std::string_view name) { return "--" + std::string(name); }

std::string OptionHelp(const TOption& option) {
  std::string help(option.help);
  const std::string_view placeholder = "{values}";
  if (const std::size_t at = help.find(placeholder); at != std::string::npos) {
    help.replace(at, placeholder.size(), Alternatives(OptionChoices(option.values)));
  }
  if (!option.goes_with.empty()) {
    help += " Goes with " + Alternatives(DashedAll(option.goes_with)) + ".";
  }
  if (!option.delimiters.empty()) {
    help += " Parts its values by " + DelimiterList(option.delimiters) + ", which --separator cannot be then.";
  }
  if (!option.excludes.empty()) {
    help += " Not with " + Alternatives(DashedAll(option.excludes));
    if (!option.excludes_why.empty()) help += ": " + std::string(option.excludes_why);
    help += ".";
  }
  return help;
}

std::string DelimiterProblem(const TOption& option, std::string_view separator) {
  return std::string(separator) + " does not go with " + Dashed(option.name) + ", which parts its values by " +
         DelimiterList(option.delimiters);
}

std::string GivenTwiceProblem(const TOption& option, const std::vector<std::string>& values) {
  std::string problem = Dashed(option.name) + " is given twice";
  if (values.size() >= 2) problem += ": " + values[0] + " and " + values[1];
  return problem;
}

const TOption* OptionCalled(std::string_view name) {
  for (const TOption& option : kOptions) {
    if (option.name == name || (name.size() == 1 && option.short_name == name.front())) return &option;
  }
  return nullptr;
}

std::string GoesWithProblem(const TOption& option) {
  if (GoOnlyTogether(option)) return Pair(option.name, option.goes_with.front()) + " go together";
  return Dashed(option.name) + " goes with " + Alternatives(DashedAll(option.goes_with));
}

std::string ExcludesProblem(const TOption& option, const TOption& excluded) {
  if (Lists(excluded.excludes, option.name)) return Pair(option.name, excluded.name) + " do not go together";
  std::string problem = Dashed(option.name) + " does not go with " + Dashed(excluded.name);
  if (!option.excludes_why.empty()) problem += ": " + std::string(option.excludes_why);
  return problem;
}

}  // namespace zelvanor
