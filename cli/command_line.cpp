#include "cli/command_line.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cli/exit_codes.h"
#include "cli/option_table.h"
#include "cli/output_collisions.h"
#include "cli/raw_arguments.h"
#include "cli/separator_option.h"
#include "cli/sweep.h"
#include "cli/sweep_request.h"
#include "cli/terminal_window.h"
#include "cli/workshop_arguments.h"
#include "drawing/path_text.h"
#include "engine/decimal_separator.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

// The pixels of an SVG or PNG plot, each way.
constexpr int kSmallestPlot = 200;
constexpr int kLargestPlot = 10000;
// Curves of a grid's plot, one per outer value: as many as have a colour and
// line style of their own.
constexpr std::string_view kMapDefaultValue = "er";

// Every option that takes a value; file names among them pass on byte for
// byte.
std::vector<std::string_view> OptionsWithValues() {
  std::vector<std::string_view> names;
  for (const TOption& option : OptionTable()) {
    if (option.TakesValue()) names.push_back(option.name);
  }
  return names;
}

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

QString Named(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

bool IsSet(const QCommandLineParser& parser, std::string_view name) { return parser.isSet(Named(name)); }
QString Value(const QCommandLineParser& parser, std::string_view name) { return parser.value(Named(name)); }

// Qt's own --help-all would list options that the driver never hands to Qt,
// so help and version are rows of the table like every other option.
void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(ToQString(ProgramDescription()));
  for (const TOption& option : OptionTable()) {
    QStringList names;
    if (option.short_name != 0) names << QString(QChar(option.short_name));
    names << Named(option.name);
    parser.addOption(QCommandLineOption(names, ToQString(OptionHelp(option)), ToQString(option.value_name),
                                        ToQString(option.default_value)));
  }
  parser.addPositionalArgument("NAME=TEXT", "An input field and its text.", "[NAME=TEXT ...]");
}

// The value of a file name option as the bytes given, which the parser's
// decoded text must match.
std::string FileNameBytes(const QCommandLineParser& parser, int argc, char** argv, std::string_view name) {
  static const std::vector<std::string_view> with_values = OptionsWithValues();
  const std::optional<std::string> raw = RawOptionValue(argc, argv, name, with_values);
  if (!raw || QString::fromLocal8Bit(*raw) != Value(parser, name)) {
    throw TUsageProblem{QStringLiteral("cannot tell the bytes of the file name given to --%1").arg(Named(name))};
  }
  return *raw;
}

// A drawing's path: the given bytes in a text that keeps them, "-" for
// standard output.
std::optional<QString> DrawingPath(const QCommandLineParser& parser, int argc, char** argv, std::string_view name) {
  if (!IsSet(parser, name)) return std::nullopt;
  const std::string bytes = FileNameBytes(parser, argc, argv, name);
  return PathText(bytes == "-" ? kStandardOutput : bytes);
}

// An option that is not repeatable keeps no value silently over another.
void CheckNothingGivenTwice(const QCommandLineParser& parser) {
  std::vector<const TOption*> seen;
  for (const QString& name : parser.optionNames()) {
    const TOption* option = OptionCalled(name.toStdString());
    if (option == nullptr || option->repeatable) continue;
    if (std::find(seen.begin(), seen.end(), option) == seen.end()) {
      seen.push_back(option);
      continue;
    }
    std::vector<std::string> values;
    for (const QString& value : parser.values(Named(option->name))) values.push_back(value.toStdString());
    throw TUsageProblem{ToQString(GivenTwiceProblem(*option, values))};
  }
}

void CheckCombinations(const QCommandLineParser& parser) {
  const std::string problem = CombinationProblem([&](std::string_view name) { return IsSet(parser, name); });
  if (!problem.empty()) throw TUsageProblem{ToQString(problem)};
  // The input texts of these come from elsewhere.
  if (!parser.positionalArguments().isEmpty()) {
    if (IsSet(parser, kFromReport)) throw TUsageProblem{"--from-report draws from the report alone: no NAME=TEXT"};
    if (IsSet(parser, kDesign)) throw TUsageProblem{"--design holds the input texts: no NAME=TEXT"};
  }
}

void ReadSeparator(const QCommandLineParser& parser, TCommandLine& command) {
  command.separator = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
  if (!IsSet(parser, kSeparator)) return;
  const QString text = Value(parser, kSeparator);
  const QString problem = SeparatorProblem(text);
  if (!problem.isEmpty()) throw TUsageProblem{problem};
  command.separator = DecimalSeparatorFromSetting(text.toStdString());
  // A number "5:30" or "100x5" would be read one way and meant the other.
  for (const TOption& option : OptionTable()) {
    if (!IsSet(parser, option.name)) continue;
    for (const char delimiter : option.delimiters) {
      if (command.separator == static_cast<char32_t>(delimiter)) {
        throw TUsageProblem{ToQString(DelimiterProblem(option, "--separator \"" + text.toStdString() + "\""))};
      }
    }
  }
}

void ReadReportOption(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (!IsSet(parser, kReport)) return;
  command.report = FileNameBytes(parser, argc, argv, kReport);
  if (command.report->empty()) throw TUsageProblem{"the report needs a file name"};
  if (command.json && *command.report == "-") throw TUsageProblem{"--json and --report - both need standard output"};
}

// Of several problems among these options the last one checked is told.
void CheckDrawingOptions(const QCommandLineParser& parser, TCommandLine& command) {
  QString problem;
  for (const TOption& option : OptionTable()) {
    if (option.job != TJob::Drawing && option.job != TJob::FromReport) continue;
    if (option.values != TValueKind::File && option.values != TValueKind::ReportFile) continue;
    if (IsSet(parser, option.name) && Value(parser, option.name).isEmpty()) {
      problem = QStringLiteral("--%1 needs a file name").arg(Named(option.name));
    }
  }
  const std::optional<TPaper> paper = PaperNamed(Value(parser, kPaper));
  if (!paper) {
    problem =
        "unknown paper " + Value(parser, kPaper) + ": use " + ToQString(Alternatives(OptionChoices(TValueKind::Paper)));
  }
  if (paper) command.drawing.paper = *paper;
  if (!problem.isEmpty()) throw TUsageProblem{problem};
}

void ReadDrawingOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  CheckDrawingOptions(parser, command);
  command.drawing.pdf = DrawingPath(parser, argc, argv, kPdf);
  command.drawing.svg = DrawingPath(parser, argc, argv, kSvg);
  command.drawing.dxf = DrawingPath(parser, argc, argv, kDxf);
  command.drawing.geometry = DrawingPath(parser, argc, argv, kGeometry);
  command.drawing.mesh = DrawingPath(parser, argc, argv, kMesh);
  command.drawing.step = DrawingPath(parser, argc, argv, kStep);
  if (IsSet(parser, kCutList)) {
    const std::string bytes = FileNameBytes(parser, argc, argv, kCutList);
    command.drawing.cut_list = bytes == "-" ? kStandardOutput : bytes;
  }
  if (IsSet(parser, kFromReport)) command.from_report = FileNameBytes(parser, argc, argv, kFromReport);
  if (IsSet(parser, kDesign)) {
    command.design = FileNameBytes(parser, argc, argv, kDesign);
    if (command.design->empty()) throw TUsageProblem{"--design needs a file name"};
  }
}

// The bends given on the command line; a route file is read by the drawing
// program, so that a pipe is read once.
void ReadRouteOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (IsSet(parser, kSeamSide)) {
    const QString text = Value(parser, kSeamSide);
    const std::optional<TSeamSide> side = SeamSideNamed(text.toStdString());
    if (!side) {
      throw TUsageProblem{"unknown seam side " + text + ": use " +
                          ToQString(Alternatives(OptionChoices(TValueKind::SeamSide)))};
    }
    command.drawing.workshop.seam_side = *side;
  }
  for (const QString& text : parser.values(Named(kBend))) {
    TBend bend;
    if (const std::optional<std::string> problem = ReadBend(text.toStdString(), command.separator, bend)) {
      throw TUsageProblem{"--bend: " + ToQString(*problem)};
    }
    command.drawing.workshop.route.push_back(bend);
  }
  if (IsSet(parser, kRoute)) command.drawing.route_file = FileNameBytes(parser, argc, argv, kRoute);
}

void Take(const std::string& problem) {
  if (!problem.empty()) throw TUsageProblem{ToQString(problem)};
}

void ReadWorkshopOptions(const QCommandLineParser& parser, TCommandLine& command) {
  TWorkshopOptions& options = command.drawing.workshop;
  const auto text = [&](std::string_view name) { return Value(parser, name).toStdString(); };
  const char32_t separator = command.separator;
  if (IsSet(parser, kSheet)) Take(ReadThickness(text(kSheet), separator, options.thickness));
  // A sheet of no thickness makes no solid; a design file's sheet is
  // checked once the file is read.
  if (command.drawing.step && !command.design && !(options.thickness > 0)) {
    throw TUsageProblem{"--step needs a --sheet of more than 0 mm"};
  }
  if (IsSet(parser, kSeam)) Take(ReadSeamWidth(text(kSeam), separator, options.seam));
  if (IsSet(parser, kRollingLines)) Take(ReadRollingLines(text(kRollingLines), separator, options.rolling_lines));
  for (const auto& [name, size] : {std::pair{kMaxPart, &options.max_part}, std::pair{kStock, &options.stock}}) {
    if (!IsSet(parser, name)) continue;
    TFlatSize read;
    Take(ReadFlatSize(Dashed(name), text(name), separator, read));
    *size = read;
  }
  if (IsSet(parser, kGap)) Take(ReadGap(text(kGap), separator, options.gap));
  if (IsSet(parser, kNestSeconds)) {
    Take(ReadNestSeconds(text(kNestSeconds), separator, command.drawing.nest_seconds));
  }
  if (IsSet(parser, kUnits)) Take(ReadUnits(text(kUnits), options.units));
  options.name = kDefaultDesignName;
  if (IsSet(parser, kName)) {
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
  // The files named after --waves-rpm's and --waves-case's values.
  std::vector<QString> files = command.waves ? command.waves->file_arguments : std::vector<QString>{};
  for (const QString& argument : parser.positionalArguments()) {
    if (const auto file = std::find(files.begin(), files.end(), argument); file != files.end()) {
      files.erase(file);
      continue;
    }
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
  if (!IsSet(parser, kSolve)) return;
  TSolveRequest request;
  const QString problem = ReadSolveRequest(Value(parser, kSolve), Value(parser, kFor), command.separator, request);
  if (!problem.isEmpty()) throw TUsageProblem{problem};
  for (const auto& assignment : command.assignments) {
    if (assignment.first == request.input) {
      throw TUsageProblem{QString("%1 is solved for and takes no text").arg(ToQString(request.input))};
    }
    if (request.input == "egt" && assignment.first == "seb") {
      throw TUsageProblem{"egt is solved for and sets seb, so not with seb=" + ToQString(assignment.second)};
    }
  }
  command.solve = request;
}

void ReadBatchOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (!IsSet(parser, kBatch)) return;
  command.batch = FileNameBytes(parser, argc, argv, kBatch);
  if (command.batch->empty()) throw TUsageProblem{"--batch needs a file name"};
  command.carry = IsSet(parser, kCarry);
}

// The plot's file: its name's ending says the format.
void ReadPlotFile(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  const std::string bytes = FileNameBytes(parser, argc, argv, kPlot);
  const QString problem = FigureFileProblem(false, QString::fromLocal8Bit(bytes), Value(parser, kPlot));
  if (!problem.isEmpty()) throw TUsageProblem{problem};
  command.drawing.plot = PathText(bytes);
}

// A grid's map: PNG or SVG by its name's ending.
void ReadMapFile(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  const std::string bytes = FileNameBytes(parser, argc, argv, kMap);
  const QString problem = FigureFileProblem(true, QString::fromLocal8Bit(bytes), Value(parser, kMap));
  if (!problem.isEmpty()) throw TUsageProblem{problem};
  command.drawing.map = PathText(bytes);
}

void ReadPlotValues(const QCommandLineParser& parser, TCommandLine& command) {
  if (!IsSet(parser, kPlotValues)) {
    // A map shows the tuned length unless told otherwise.
    command.drawing.plot_values =
        IsSet(parser, kPlot) ? DefaultPlotValues() : std::vector<std::string>{std::string(kMapDefaultValue)};
    return;
  }
  for (const QString& value : Value(parser, kPlotValues).split(',')) {
    const QString problem = AddPlotValue(value, command);
    if (!problem.isEmpty()) throw TUsageProblem{problem};
  }
}

void ReadPlotSize(const QCommandLineParser& parser, TCommandLine& command) {
  if (!IsSet(parser, kPlotSize)) return;
  const QStringList sides = Value(parser, kPlotSize).split('x');
  bool width_read = false;
  bool height_read = false;
  const int width = sides.size() == 2 ? sides[0].toInt(&width_read) : 0;
  const int height = sides.size() == 2 ? sides[1].toInt(&height_read) : 0;
  const auto fits = [](int side) { return side >= kSmallestPlot && side <= kLargestPlot; };
  if (!width_read || !height_read || !fits(width) || !fits(height)) {
    throw TUsageProblem{QString("--plot-size needs WIDTHxHEIGHT in pixels, each from %1 to %2, not %3")
                            .arg(kSmallestPlot)
                            .arg(kLargestPlot)
                            .arg(Value(parser, kPlotSize))};
  }
  command.drawing.plot_width = width;
  command.drawing.plot_height = height;
}

void ReadSweepOptions(const QCommandLineParser& parser, int argc, char** argv, TCommandLine& command) {
  if (!IsSet(parser, kSweep)) return;
  const QStringList texts = parser.values(Named(kSweep));
  if (texts.size() > 2) throw TUsageProblem{"--sweep is given at most twice: one input, or two for a grid"};
  for (const QString& text : texts) {
    const QString problem = AddSweepAxis(text, IsSet(parser, kEgt), command);
    if (!problem.isEmpty()) throw TUsageProblem{problem};
  }
  const bool plot = IsSet(parser, kPlot);
  const bool map = IsSet(parser, kMap);
  if (!plot && !map) return;
  if (plot) ReadPlotFile(parser, argc, argv, command);
  if (map) ReadMapFile(parser, argc, argv, command);
  ReadPlotValues(parser, command);
  ReadPlotSize(parser, command);
  const QString problem = SweepFiguresProblem(command, plot, map, IsSet(parser, kPlotValues));
  if (!problem.isEmpty()) throw TUsageProblem{problem};
}

// A number of an exhaust gas option, read as the window reads a text.
long double GasNumber(const QCommandLineParser& parser, std::string_view name, long double fallback,
                      char32_t separator) {
  if (!IsSet(parser, name)) return fallback;
  const std::optional<long double> value = ParseInputNumber(Value(parser, name).toStdString(), separator);
  if (!value) throw TUsageProblem{QStringLiteral("--%1 needs a number: %2").arg(Named(name), Value(parser, name))};
  return *value;
}

void ReadExhaustGas(const QCommandLineParser& parser, TCommandLine& command) {
  command.gas.gamma = GasNumber(parser, kGamma, kExhaustGamma, command.separator);
  command.gas.gas_constant = GasNumber(parser, kGasConstant, kExhaustGasConstant, command.separator);
  command.gas_given = IsSet(parser, kGamma) || IsSet(parser, kGasConstant);
  // A batch finds out from its header whether it has an egt column.
  const bool temperature = IsSet(parser, kEgt) || IsSet(parser, kBatch) ||
                           std::any_of(command.sweep.begin(), command.sweep.end(),
                                       [](const TSweepAxis& axis) { return axis.name == "egt"; }) ||
                           (command.solve && command.solve->input == "egt");
  if (command.gas_given && !temperature) {
    throw TUsageProblem{
        "--gamma and --gas-constant act on an exhaust gas temperature: --egt, --sweep egt=..., "
        "--solve egt or a batch's egt column"};
  }
  if (!IsSet(parser, kEgt)) {
    // Checked at a temperature any gas has; each egt is checked as it comes.
    command.gas.celsius = 0;
    if (const std::string problem = ExhaustGasProblem(command.gas); !problem.empty()) {
      throw TUsageProblem{ToQString(problem)};
    }
    return;
  }
  for (const auto& [name, text] : command.assignments) {
    if (name == "seb") throw TUsageProblem{"--egt sets seb: not with seb=" + ToQString(text)};
  }
  TExhaustGas gas = command.gas;
  gas.celsius = GasNumber(parser, kEgt, 0, command.separator);
  if (const std::string problem = ExhaustGasProblem(gas); !problem.empty()) throw TUsageProblem{ToQString(problem)};
  command.gas = gas;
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
        std::pair{"--mesh", &command.drawing.mesh}, std::pair{"--step", &command.drawing.step}}) {
    if (*path) outputs.push_back({option, PathBytes(**path)});
  }
  if (command.drawing.plot) outputs.push_back({"--plot", PathBytes(*command.drawing.plot)});
  if (command.drawing.map) outputs.push_back({"--map", PathBytes(*command.drawing.map)});
  if (command.drawing.cut_list) outputs.push_back({"--cut-list", *command.drawing.cut_list});
  // Standard input is the file it was opened on.
  const auto read = [](const std::string& name) { return name == "-" ? std::string("/dev/stdin") : name; };
  std::optional<TNamedFile> source;
  if (command.from_report) source = TNamedFile{"--from-report", *command.from_report};
  if (command.batch) source = TNamedFile{"--batch", read(*command.batch)};
  if (command.design) source = TNamedFile{"--design", read(*command.design)};
  const bool results_to_standard_output = !command.from_report;
  if (const std::optional<std::string> problem = OutputCollision(outputs, source, results_to_standard_output)) {
    throw TUsageProblem{QString::fromLocal8Bit(*problem)};
  }
  // The route file is read as well, and must survive the run.
  if (command.drawing.route_file) {
    const TNamedFile route{"--route", read(*command.drawing.route_file)};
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
  command.version = IsSet(parser, kVersion);
  command.help = IsSet(parser, kHelp);
  if (command.version || command.help) return command;
  try {
    CheckNothingGivenTwice(parser);
    CheckCombinations(parser);
    ReadSeparator(parser, command);
    command.json = IsSet(parser, kJson);
    ReadReportOption(parser, argc, argv, command);
    ReadDrawingOptions(parser, argc, argv, command);
    ReadWorkshopOptions(parser, command);
    ReadRouteOptions(parser, argc, argv, command);
    ReadBatchOptions(parser, argc, argv, command);
    if (const QString problem = ReadWaveOptions(parser, argc, argv, command.separator, command.waves);
        !problem.isEmpty()) {
      throw TUsageProblem{problem};
    }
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

int UsageError(const QString& problem) {
  std::fprintf(stderr, "zelvanor-cli: %s\nTry 'zelvanor-cli --help' for more information.\n", qPrintable(problem));
  return kExitUsage;
}

}  // namespace zelvanor
