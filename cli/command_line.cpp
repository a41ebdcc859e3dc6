#include "cli/command_line.h"

#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <string_view>

#include "cli/exit_codes.h"
#include "cli/output_collisions.h"
#include "cli/raw_arguments.h"
#include "cli/separator_option.h"
#include "cli/sweep.h"
#include "cli/terminal_window.h"
#include "cli/workshop_arguments.h"
#include "drawing/path_text.h"
#include "engine/decimal_separator.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

constexpr const char* kSeparator = "separator";
constexpr const char* kJson = "json";
constexpr const char* kReport = "report";
constexpr const char* kPdf = "pdf";
constexpr const char* kSvg = "svg";
constexpr const char* kDxf = "dxf";
constexpr const char* kPaper = "paper";
constexpr const char* kFromReport = "from-report";
constexpr const char* kSolve = "solve";
constexpr const char* kFor = "for";
constexpr const char* kBatch = "batch";
constexpr const char* kCarry = "carry";
constexpr const char* kEgt = "egt";
constexpr const char* kGamma = "gamma";
constexpr const char* kGasConstant = "gas-constant";
constexpr const char* kSweep = "sweep";
constexpr const char* kPlot = "plot";
constexpr const char* kPlotValues = "plot-values";
constexpr const char* kPlotSize = "plot-size";
constexpr const char* kSheet = "sheet";
constexpr const char* kSeam = "seam";
constexpr const char* kRollingLines = "rolling-lines";
constexpr const char* kMaxPart = "max-part";
constexpr const char* kStock = "stock";
constexpr const char* kName = "name";
constexpr const char* kUnits = "units";
constexpr const char* kCutList = "cut-list";
constexpr const char* kBend = "bend";
constexpr const char* kRoute = "route";
constexpr const char* kSeamSide = "seam-side";
constexpr const char* kGeometry = "geometry";
constexpr const char* kMesh = "mesh";

// The pixels of an SVG or PNG plot, each way.
constexpr int kSmallestPlot = 200;
constexpr int kLargestPlot = 10000;

// Every option that takes a value; file names among them pass on byte for
// byte.
const std::vector<std::string_view> kOptionsWithValues = {
    kSeparator,   kReport, kPdf,   kSvg,        kDxf,          kPaper,   kFromReport, kSolve,    kFor,      kBatch,
    kEgt,         kGamma,  kSheet, kSeam,       kRollingLines, kMaxPart, kStock,      kName,     kUnits,    kCutList,
    kGasConstant, kSweep,  kPlot,  kPlotValues, kPlotSize,     kBend,    kRoute,      kSeamSide, kGeometry, kMesh};

// The options that shape what is drawn; each needs a drawing to shape.
constexpr const char* kWorkshopOptions[] = {kSheet, kSeam, kRollingLines, kMaxPart, kStock, kName, kUnits};

// Ends the parse at the first problem.
struct TUsageProblem {
  QString text;
};

// The arguments decoded as the application decodes them.
QStringList DecodedArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Runs one Calculate of the expansion chamber from the command line, with --batch one per line of a file, or "
      "with --sweep one per value of an input.\n"
      "NAME is an input field: ford szog seb d1 d3 d5 l1 l5 dsz ksz, each given at most once; TEXT is read as the "
      "window reads it.");
  // Qt's own --help-all would list options that the driver never hands to
  // Qt, so help is declared here without it.
  parser.addOption({{"h", "help"}, "Displays help on commandline options."});
  parser.addVersionOption();
  parser.addOption({kSeparator,
                    "Decimal separator (default: the one of the regional settings): one character that cannot be part "
                    "of a number, so not a digit, a sign, \"e\", \"E\", \"=\", a space or a control or invisible "
                    "character. Not with --from-report: a report always has a decimal point.",
                    "C"});
  parser.addOption({kJson, "Print one JSON object instead of the result table."});
  parser.addOption({kReport,
                    "After the Calculate, save the report into FILE as the window's Save does (- for standard output).",
                    "FILE"});
  parser.addOption({kPdf,
                    "After a valid Calculate, write the chamber drawing and the true-scale cone templates, "
                    "tiled over pages, into FILE as PDF (- for standard output).",
                    "FILE"});
  parser.addOption(
      {kSvg,
       "Write every part at true scale on one SVG sheet (mm), one closed red path per part, into FILE (- for "
       "standard output).",
       "FILE"});
  parser.addOption(
      {kDxf,
       "Write every part in mm into FILE as DXF (- for standard output): one closed polyline per part on layer CUT, "
       "marks on ETCH, texts on TEXT.",
       "FILE"});
  parser.addOption({kPaper, "Paper of the PDF: A4 (default), A3, Letter or Tabloid (11 x 17 in).", "NAME", "A4"});
  parser.addOption({kBend,
                    "Bend the chamber: its centreline turns by ANGLE degrees (0 < ANGLE < 180) at the joint centre "
                    "POS mm along it from the port, towards the previous bend's direction turned by ROLL degrees "
                    "(default 0) about the incoming axis, right hand downstream; the first bend's from the x axis. "
                    "Repeatable, in order from the port. Each section is cut into segments of its own cone or "
                    "cylinder at the bends inside it, every joint one plane whose cut both segments share. Goes "
                    "with every drawing, --geometry, --mesh and --cut-list.",
                    "POS:ANGLE[:ROLL]"});
  parser.addOption({kRoute,
                    "Read the bends from FILE (- for standard input): one POS:ANGLE[:ROLL] per line, # starts a "
                    "comment. Not with --bend.",
                    "FILE"});
  parser.addOption({kSeamSide,
                    "Where the parts' seams lie, as one line along the chain from the first bend: inside "
                    "(default), outside or top (a quarter turn from the inside).",
                    "SIDE"});
  parser.addOption({kGeometry,
                    "Write every part of the chamber (bent along the route, or straight) as JSON into FILE: its "
                    "kind, half-angle, apex, its edges in the flat and its placement in 3D (- for standard output).",
                    "FILE"});
  parser.addOption({kMesh,
                    "Write the chamber's surface as a binary STL mesh in mm into FILE, made by rolling the flat "
                    "patterns back up (- for standard output).",
                    "FILE"});
  parser.addOption({kCutList,
                    "Write the cut list as CSV into FILE (- for standard output): each part's flat width and "
                    "height, the length of its outline and its area, in --units, then the totals and the sheet "
                    "thickness.",
                    "FILE"});
  parser.addOption({kSheet,
                    "Sheet thickness in mm (default 0) of the drawn parts. The chamber's diameters are inside "
                    "(gas-side) diameters; each part is developed on the sheet's mid-surface: a cone of "
                    "half-angle A has the diameter D + MM/cos A at each end, a cylinder D + MM.",
                    "MM"});
  parser.addOption({kSeam,
                    "Width in mm of the seam strip along one straight edge of every part (default 0, a butt "
                    "weld); the cut runs outside it and the bend line is drawn dashed.",
                    "MM"});
  parser.addOption({kRollingLines,
                    "Degrees around the axis between the rolling lines etched on the cones (default 15, 0 for "
                    "none, at most 180).",
                    "DEG"});
  parser.addOption({kMaxPart,
                    "The largest flat part in mm, such as 1250x2500: a part that fits it in no turn is split into "
                    "the fewest segments of equal length that do.",
                    "WxH"});
  parser.addOption({kStock,
                    "Stock sheet in mm, such as 1250x2500: the parts are nested onto as few of them as a simple "
                    "shelf packing manages.",
                    "WxH"});
  parser.addOption({kName,
                    "The design's name on every piece (default: the report's file name with --from-report, else "
                    "\"Zelvanor design\").",
                    "TEXT"});
  parser.addOption({kUnits,
                    "Units of every printed dimension: mm (default) or in; the geometry in the files stays in "
                    "mm. Lengths of these options are in mm with a decimal point (or the --separator).",
                    "mm|in"});
  parser.addOption({kFromReport,
                    "Draw from the values of a report saved by the window instead of calculating, "
                    "once its results are those its inputs give.",
                    "FILE"});
  parser.addOption({kSolve,
                    "Find the value of input NAME, within its range, at which the result named by --for shows "
                    "its VALUE; print it as NAME=TEXT, then the Calculate there. Exit status 4 when no value "
                    "reaches it, 5 when several separated values do (each printed as NAME=TEXT).",
                    "NAME"});
  parser.addOption({kFor,
                    "With --solve: RESULT=VALUE, a result field (er, el2, ed3, ebetad ...) and the value it "
                    "shows, to tenths.",
                    "RESULT=VALUE"});

  parser.addOption({kBatch,
                    "Calculate every design of FILE (- for standard input) instead of one: comma-separated values "
                    "whose header names input fields, one design per line; a field without a column keeps its "
                    "default text. Prints one CSV line per design, or with --json one JSON object per line.",
                    "FILE"});
  parser.addOption({kCarry,
                    "With --batch: each design starts from what the previous one left, as in the window when the "
                    "line's texts are typed over the last ones; otherwise each starts afresh."});
  parser.addOption({kEgt,
                    "Set seb to the speed of sound in the exhaust gas at CELSIUS: sqrt(gamma * R * T) with T = "
                    "CELSIUS + 273.15 K. Not with seb=TEXT.",
                    "CELSIUS"});
  parser.addOption({kGamma, "With --egt: the ratio of the specific heats of the exhaust gas (default 1.35).", "G"});
  parser.addOption(
      {kGasConstant, "With --egt: the specific gas constant of the exhaust gas in J/(kg K) (default 287).", "R"});
  parser.addOption({kSweep,
                    "Calculate a design for each value FROM, FROM + STEP, ... up to TO of input NAME, the other "
                    "inputs as given, and print a line per design as --batch does. Given twice, a grid: the first "
                    "NAME outer, the second inner; at most 1000000 designs. Not with --batch, --solve, --report or "
                    "a drawing.",
                    "NAME=FROM:TO:STEP"});
  parser.addOption({kPlot,
                    "With one --sweep: draw the results against the swept input into FILE, SVG, PDF or PNG by its "
                    "ending, the designs without valid results shaded.",
                    "FILE"});
  parser.addOption({kPlotValues,
                    "With --plot: the result fields to draw, comma-separated (default el1,el2,el3,el4,el5,el,er), all "
                    "lengths or all angles.",
                    "LIST"});
  parser.addOption({kPlotSize, "With --plot: the SVG or PNG size in pixels (default 1200x800).", "WxH"});
  parser.addPositionalArgument("NAME=TEXT", "An input field and its text.", "[NAME=TEXT ...]");
}

// The value of a file name option as the bytes given, which the parser's
// decoded text must match.
std::string FileNameBytes(const QCommandLineParser& parser, int argc, char** argv, std::string_view name) {
  const QString decoded = parser.value(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  const std::optional<std::string> raw = RawOptionValue(argc, argv, name, kOptionsWithValues);
  if (!raw || QString::fromLocal8Bit(*raw) != decoded) {
    throw TUsageProblem{QStringLiteral("cannot tell the bytes of the file name given to --%1").arg(name.data())};
  }
  return *raw;
}

// A drawing's path: the given bytes in a text that keeps them, "-" for
// standard output.
std::optional<QString> DrawingPath(bool given, const QCommandLineParser& parser, int argc, char** argv,
                                   std::string_view name) {
  if (!given) return std::nullopt;
  const std::string bytes = FileNameBytes(parser, argc, argv, name);
  return PathText(bytes == "-" ? kStandardOutput : bytes);
}

void ReadSeparator(const QCommandLineParser& parser, TCommandLine& command) {
  command.separator = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
  if (!parser.isSet(kSeparator)) return;
  const QString text = parser.value(kSeparator);
  const QString problem = SeparatorProblem(text);
  if (!problem.isEmpty()) throw TUsageProblem{problem};
  if (parser.isSet(kFromReport)) {
    throw TUsageProblem{"--separator does not go with --from-report: a report always has a decimal point"};
  }
  command.separator = DecimalSeparatorFromSetting(text.toStdString());
}

void ReadReportOption(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (!parser.isSet(kReport)) return;
  command.report = FileNameBytes(parser, argc, argv, kReport);
  if (command.report->empty()) throw TUsageProblem{"the report needs a file name"};
  if (command.json && *command.report == "-") throw TUsageProblem{"--json and --report - both need standard output"};
}

// Of several problems among these options the last one checked is told.
void CheckDrawingOptions(const QCommandLineParser& parser, TCommandLine& command) {
  QString problem;
  for (const char* name : {kPdf, kSvg, kDxf, kCutList, kFromReport, kGeometry, kMesh, kRoute}) {
    if (parser.isSet(name) && parser.value(name).isEmpty()) {
      problem = QStringLiteral("--%1 needs a file name").arg(name);
    }
  }
  const std::optional<TPaper> paper = PaperNamed(parser.value(kPaper));
  if (!paper) problem = "unknown paper " + parser.value(kPaper) + ": use A4, A3, Letter or Tabloid";
  if (paper) command.drawing.paper = *paper;
  if (parser.isSet(kFromReport)) {
    if (!parser.isSet(kPdf) && !parser.isSet(kSvg) && !parser.isSet(kDxf) && !parser.isSet(kCutList) &&
        !parser.isSet(kGeometry) && !parser.isSet(kMesh)) {
      problem = "--from-report needs --pdf, --svg, --dxf, --cut-list, --geometry or --mesh";
    }
    if (!parser.positionalArguments().isEmpty() || parser.isSet(kJson) || parser.isSet(kReport)) {
      problem = "--from-report draws from the report alone: no NAME=TEXT, --json or --report";
    }
  }
  if (!problem.isEmpty()) throw TUsageProblem{problem};
}

void ReadDrawingOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  CheckDrawingOptions(parser, command);
  command.drawing.pdf = DrawingPath(parser.isSet(kPdf), parser, argc, argv, kPdf);
  command.drawing.svg = DrawingPath(parser.isSet(kSvg), parser, argc, argv, kSvg);
  command.drawing.dxf = DrawingPath(parser.isSet(kDxf), parser, argc, argv, kDxf);
  command.drawing.geometry = DrawingPath(parser.isSet(kGeometry), parser, argc, argv, kGeometry);
  command.drawing.mesh = DrawingPath(parser.isSet(kMesh), parser, argc, argv, kMesh);
  if (parser.isSet(kCutList)) {
    const std::string bytes = FileNameBytes(parser, argc, argv, kCutList);
    command.drawing.cut_list = bytes == "-" ? kStandardOutput : bytes;
  }
  if (parser.isSet(kFromReport)) command.from_report = FileNameBytes(parser, argc, argv, kFromReport);
}

// The bends given on the command line; a route file is read by the drawing
// program, so that a pipe is read once.
void ReadRouteOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  const bool bends = parser.isSet(kBend);
  const bool route = parser.isSet(kRoute);
  if (bends && route) throw TUsageProblem{"--bend and --route do not go together"};
  if (parser.isSet(kSeamSide)) {
    const std::optional<TSeamSide> side = SeamSideNamed(parser.value(kSeamSide).toStdString());
    if (!side) throw TUsageProblem{"unknown seam side " + parser.value(kSeamSide) + ": use inside, outside or top"};
    command.drawing.workshop.seam_side = *side;
  }
  if (!bends && !route && !parser.isSet(kSeamSide)) return;
  if (!parser.isSet(kPdf) && !parser.isSet(kSvg) && !parser.isSet(kDxf) && !parser.isSet(kGeometry) &&
      !parser.isSet(kMesh) && !parser.isSet(kCutList)) {
    throw TUsageProblem{
        "--bend, --route and --seam-side go with --pdf, --svg, --dxf, --geometry, --mesh or --cut-list"};
  }
  for (const QString& text : parser.values(kBend)) {
    TBend bend;
    if (const std::optional<std::string> problem = ReadBend(text.toStdString(), command.separator, bend)) {
      throw TUsageProblem{"--bend: " + ToQString(*problem)};
    }
    command.drawing.workshop.route.push_back(bend);
  }
  if (route) command.drawing.route_file = FileNameBytes(parser, argc, argv, kRoute);
}

void Take(const std::string& problem) {
  if (!problem.empty()) throw TUsageProblem{ToQString(problem)};
}

void ReadWorkshopOptions(const QCommandLineParser& parser, TCommandLine& command) {
  for (const char* name : kWorkshopOptions) {
    if (parser.isSet(name) && !command.drawing.Any()) {
      throw TUsageProblem{QStringLiteral("--%1 goes with --pdf, --svg, --dxf or --cut-list").arg(name)};
    }
  }
  TWorkshopOptions& options = command.drawing.workshop;
  const auto text = [&](const char* name) { return parser.value(name).toStdString(); };
  const char32_t separator = command.separator;
  if (parser.isSet(kSheet)) Take(ReadThickness(text(kSheet), separator, options.thickness));
  if (parser.isSet(kSeam)) Take(ReadSeamWidth(text(kSeam), separator, options.seam));
  if (parser.isSet(kRollingLines)) Take(ReadRollingLines(text(kRollingLines), separator, options.rolling_lines));
  if (parser.isSet(kMaxPart)) {
    TFlatSize size;
    Take(ReadFlatSize("--max-part", text(kMaxPart), separator, size));
    options.max_part = size;
  }
  if (parser.isSet(kStock)) {
    TFlatSize size;
    Take(ReadFlatSize("--stock", text(kStock), separator, size));
    options.stock = size;
  }
  if (parser.isSet(kUnits)) Take(ReadUnits(text(kUnits), options.units));
  options.name = kDefaultDesignName;
  if (parser.isSet(kName)) {
    Take(ReadDesignName(text(kName), options.name));
  } else if (command.from_report) {
    // A file name that makes no label leaves the usual name.
    std::string name;
    if (ReadDesignName(QString::fromLocal8Bit(DesignNameOfFile(*command.from_report)).toStdString(), name).empty()) {
      options.name = name;
    }
  }
}

void ReadAssignments(const QCommandLineParser& parser, TCommandLine& command) {
  const TTerminalWindow names(command.separator);
  for (const QString& argument : parser.positionalArguments()) {
    const qsizetype equals = argument.indexOf('=');
    const std::string name = argument.left(equals).toStdString();
    if (equals < 0 || !names.HasInputField(name)) {
      throw TUsageProblem{QString("not an input field assignment: %1").arg(argument)};
    }
    for (const auto& [given, text] : command.assignments) {
      if (given == name) {
        throw TUsageProblem{
            QString("%1 is given twice: %1=%2 and %3").arg(argument.left(equals), ToQString(text), argument)};
      }
    }
    command.assignments.emplace_back(name, argument.mid(equals + 1).toStdString());
  }
}

// The value found is printed with its Calculate; a report or drawing of it
// comes from a second run with the printed assignment.
void ReadSolveOptions(const QCommandLineParser& parser, TCommandLine& command) {
  if (!parser.isSet(kSolve) && !parser.isSet(kFor)) return;
  if (!parser.isSet(kSolve) || !parser.isSet(kFor)) throw TUsageProblem{"--solve and --for go together"};
  if (parser.isSet(kReport) || command.drawing.Any() || command.from_report) {
    throw TUsageProblem{
        "--solve prints the Calculate only: run again with the printed NAME=TEXT for a report or a "
        "drawing"};
  }
  TSolveRequest request;
  const QString problem = ReadSolveRequest(parser.value(kSolve), parser.value(kFor), command.separator, request);
  if (!problem.isEmpty()) throw TUsageProblem{problem};
  for (const auto& assignment : command.assignments) {
    if (assignment.first == request.input) {
      throw TUsageProblem{QString("%1 is solved for and takes no text").arg(ToQString(request.input))};
    }
  }
  command.solve = request;
}

void ReadBatchOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (!parser.isSet(kBatch)) {
    if (parser.isSet(kCarry)) throw TUsageProblem{"--carry goes with --batch"};
    return;
  }
  command.batch = FileNameBytes(parser, argc, argv, kBatch);
  if (command.batch->empty()) throw TUsageProblem{"--batch needs a file name"};
  for (const char* name :
       {kReport, kPdf, kSvg, kDxf, kCutList, kGeometry, kMesh, kBend, kRoute, kFromReport, kEgt, kSolve}) {
    if (parser.isSet(name)) throw TUsageProblem{QStringLiteral("--batch does not go with --%1").arg(name)};
  }
  if (!parser.positionalArguments().isEmpty()) {
    throw TUsageProblem{"--batch takes the input texts from its file: no NAME=TEXT"};
  }
  command.carry = parser.isSet(kCarry);
}

// The plot's file: its name's ending says the format.
void ReadPlotFile(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  const std::string bytes = FileNameBytes(parser, argc, argv, kPlot);
  const QString lower = QString::fromLocal8Bit(bytes).toLower();
  if (!lower.endsWith(".svg") && !lower.endsWith(".pdf") && !lower.endsWith(".png")) {
    throw TUsageProblem{"--plot needs a file name ending in .svg, .pdf or .png, not " + parser.value(kPlot)};
  }
  if (command.sweep.size() > 1) {
    throw TUsageProblem{"--plot draws against one swept input: sweep one NAME, or leave out --plot for the grid"};
  }
  command.drawing.plot = PathText(bytes);
}

void ReadPlotValues(const QCommandLineParser& parser, TCommandLine& command) {
  if (!parser.isSet(kPlotValues)) {
    command.drawing.plot_values = DefaultPlotValues();
    return;
  }
  std::optional<std::string_view> unit;
  for (const QString& value : parser.value(kPlotValues).split(',')) {
    const std::string name = value.trimmed().toStdString();
    const auto field =
        std::find_if(kResultFields.begin(), kResultFields.end(), [&](const TResultField& f) { return f.name == name; });
    if (field == kResultFields.end()) {
      throw TUsageProblem{QString("--plot-values needs result fields such as el2, er or ebetad, not %1").arg(value)};
    }
    std::vector<std::string>& values = command.drawing.plot_values;
    if (std::find(values.begin(), values.end(), name) != values.end()) {
      throw TUsageProblem{QString("--plot-values names %1 twice").arg(value)};
    }
    if (unit && *unit != field->unit) {
      throw TUsageProblem{"--plot-values mixes lengths in mm with angles in degrees: plot them apart"};
    }
    unit = field->unit;
    values.push_back(name);
  }
}

void ReadPlotSize(const QCommandLineParser& parser, TCommandLine& command) {
  if (!parser.isSet(kPlotSize)) return;
  const QStringList sides = parser.value(kPlotSize).split('x');
  bool width_read = false;
  bool height_read = false;
  const int width = sides.size() == 2 ? sides[0].toInt(&width_read) : 0;
  const int height = sides.size() == 2 ? sides[1].toInt(&height_read) : 0;
  const auto fits = [](int side) { return side >= kSmallestPlot && side <= kLargestPlot; };
  if (!width_read || !height_read || !fits(width) || !fits(height)) {
    throw TUsageProblem{QString("--plot-size needs WIDTHxHEIGHT in pixels, each from %1 to %2, not %3")
                            .arg(kSmallestPlot)
                            .arg(kLargestPlot)
                            .arg(parser.value(kPlotSize))};
  }
  command.drawing.plot_width = width;
  command.drawing.plot_height = height;
}

void ReadSweepOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (!parser.isSet(kSweep)) {
    for (const char* name : {kPlot, kPlotValues, kPlotSize}) {
      if (parser.isSet(name)) throw TUsageProblem{QStringLiteral("--%1 goes with --sweep").arg(name)};
    }
    return;
  }
  for (const char* name : {kBatch, kSolve, kFromReport, kReport, kPdf, kSvg, kDxf, kCutList, kGeometry, kMesh}) {
    if (parser.isSet(name)) throw TUsageProblem{QStringLiteral("--sweep does not go with --%1").arg(name)};
  }
  const QStringList texts = parser.values(kSweep);
  if (texts.size() > 2) throw TUsageProblem{"--sweep is given at most twice: one input, or two for a grid"};
  long long designs = 1;
  for (const QString& text : texts) {
    TSweepAxis axis;
    const QString problem = ReadSweepAxis(text, command.separator, axis);
    if (!problem.isEmpty()) throw TUsageProblem{problem};
    const QString name = ToQString(axis.name);
    for (const TSweepAxis& other : command.sweep) {
      if (other.name == axis.name) throw TUsageProblem{QString("%1 is swept twice").arg(name)};
    }
    for (const auto& [given, value] : command.assignments) {
      if (given == axis.name) {
        throw TUsageProblem{QString("%1 is swept and takes no text: not with %1=%2").arg(name, ToQString(value))};
      }
    }
    if (axis.name == "seb" && parser.isSet(kEgt)) throw TUsageProblem{"--egt sets seb, so seb is not swept"};
    designs *= axis.count;
    if (designs > kMostSweepPoints) {
      throw TUsageProblem{QString("the sweep makes more than %1 designs").arg(kMostSweepPoints)};
    }
    command.sweep.push_back(axis);
  }
  if (!parser.isSet(kPlot)) {
    for (const char* name : {kPlotValues, kPlotSize}) {
      if (parser.isSet(name)) throw TUsageProblem{QStringLiteral("--%1 goes with --plot").arg(name)};
    }
    return;
  }
  ReadPlotFile(parser, argc, argv, command);
  ReadPlotValues(parser, command);
  ReadPlotSize(parser, command);
}

// A number of an exhaust gas option, read as the window reads a text.
long double GasNumber(const QCommandLineParser& parser, const char* name, long double fallback, char32_t separator) {
  if (!parser.isSet(name)) return fallback;
  const std::optional<long double> value = ParseInputNumber(parser.value(name).toStdString(), separator);
  if (!value) throw TUsageProblem{QStringLiteral("--%1 needs a number: %2").arg(name, parser.value(name))};
  return *value;
}

void ReadExhaustGas(const QCommandLineParser& parser, TCommandLine& command) {
  if (!parser.isSet(kEgt)) {
    if (parser.isSet(kGamma) || parser.isSet(kGasConstant)) {
      throw TUsageProblem{"--gamma and --gas-constant go with --egt"};
    }
    return;
  }
  if (parser.isSet(kFromReport)) throw TUsageProblem{"--egt does not go with --from-report"};
  if (command.solve) throw TUsageProblem{"--egt does not go with --solve"};
  for (const auto& [name, text] : command.assignments) {
    if (name == "seb") throw TUsageProblem{"--egt sets seb: not with seb=" + ToQString(text)};
  }
  TExhaustGas gas;
  gas.celsius = GasNumber(parser, kEgt, 0, command.separator);
  gas.gamma = GasNumber(parser, kGamma, kExhaustGamma, command.separator);
  gas.gas_constant = GasNumber(parser, kGasConstant, kExhaustGasConstant, command.separator);
  if (const std::string problem = ExhaustGasProblem(gas); !problem.empty()) throw TUsageProblem{ToQString(problem)};
  command.exhaust = gas;
  command.drawing.wave_speed_note = ExhaustGasNote(gas, command.separator);
}

void CheckOutputsApart(const TCommandLine& command) {
  std::vector<TNamedFile> outputs;
  if (command.json) outputs.push_back({"--json", kStandardOutput});
  if (command.report) outputs.push_back({"--report", *command.report == "-" ? kStandardOutput : *command.report});
  for (const auto& [option, path] :
       {std::pair{"--pdf", &command.drawing.pdf}, std::pair{"--svg", &command.drawing.svg},
        std::pair{"--dxf", &command.drawing.dxf}, std::pair{"--geometry", &command.drawing.geometry},
        std::pair{"--mesh", &command.drawing.mesh}}) {
    if (*path) outputs.push_back({option, PathBytes(**path)});
  }
  if (command.drawing.plot) outputs.push_back({"--plot", PathBytes(*command.drawing.plot)});
  if (command.drawing.cut_list) outputs.push_back({"--cut-list", *command.drawing.cut_list});
  std::optional<TNamedFile> source;
  if (command.from_report) source = TNamedFile{"--from-report", *command.from_report};
  if (command.batch && *command.batch != "-") source = TNamedFile{"--batch", *command.batch};
  const bool results_to_standard_output = !command.from_report;
  if (const std::optional<std::string> problem = OutputCollision(outputs, source, results_to_standard_output)) {
    throw TUsageProblem{QString::fromLocal8Bit(*problem)};
  }
  // The route file is read as well, and must survive the run.
  if (command.drawing.route_file && *command.drawing.route_file != "-") {
    const TNamedFile route{"--route", *command.drawing.route_file};
    if (const std::optional<std::string> problem = OutputCollision(outputs, route, false)) {
      throw TUsageProblem{QString::fromLocal8Bit(*problem)};
    }
  }
}

}  // namespace

TCommandLine ParseCommandLine(QCommandLineParser& parser, int argc, char** argv) {
  AddOptions(parser);
  TCommandLine command;
  if (!parser.parse(DecodedArguments(argc, argv))) {
    command.problem = parser.errorText();
    return command;
  }
  command.version = parser.isSet("version");
  command.help = parser.isSet("help");
  if (command.version || command.help) return command;
  try {
    ReadSeparator(parser, command);
    command.json = parser.isSet(kJson);
    ReadReportOption(parser, argc, argv, command);
    ReadDrawingOptions(parser, argc, argv, command);
    ReadWorkshopOptions(parser, command);
    ReadRouteOptions(parser, argc, argv, command);
    ReadBatchOptions(parser, argc, argv, command);
    ReadAssignments(parser, command);
    ReadSweepOptions(parser, argc, argv, command);
    ReadSolveOptions(parser, command);
    ReadExhaustGas(parser, command);
    CheckOutputsApart(command);
  } catch (const TUsageProblem& problem) {
    command.problem = problem.text;
  }
  return command;
}

int UsageError(const QCommandLineParser& parser, const QString& problem) {
  std::fprintf(stderr, "zelvanor-cli: %s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
  return kExitUsage;
}

}  // namespace zelvanor
