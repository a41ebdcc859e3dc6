#pragma once

// Every option of zelvanor-cli, one row each: what it is called, what value
// it takes, what it says in --help, and which options it needs or refuses.
// The parser, --help (and so the manual page) and the bash completion are
// all made from these rows.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvanor {

inline constexpr std::string_view kHelp = "help";
inline constexpr std::string_view kVersion = "version";
inline constexpr std::string_view kSeparator = "separator";
inline constexpr std::string_view kJson = "json";
inline constexpr std::string_view kReport = "report";
inline constexpr std::string_view kPdf = "pdf";
inline constexpr std::string_view kSvg = "svg";
inline constexpr std::string_view kDxf = "dxf";
inline constexpr std::string_view kPaper = "paper";
inline constexpr std::string_view kBend = "bend";
inline constexpr std::string_view kRoute = "route";
inline constexpr std::string_view kSeamSide = "seam-side";
inline constexpr std::string_view kGeometry = "geometry";
inline constexpr std::string_view kMesh = "mesh";
inline constexpr std::string_view kStep = "step";
inline constexpr std::string_view kCutList = "cut-list";
inline constexpr std::string_view kSheet = "sheet";
inline constexpr std::string_view kSeam = "seam";
inline constexpr std::string_view kRollingLines = "rolling-lines";
inline constexpr std::string_view kMaxPart = "max-part";
inline constexpr std::string_view kStock = "stock";
inline constexpr std::string_view kGap = "gap";
inline constexpr std::string_view kNestSeconds = "nest-seconds";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kUnits = "units";
inline constexpr std::string_view kFromReport = "from-report";
inline constexpr std::string_view kDesign = "design";
inline constexpr std::string_view kSolve = "solve";
inline constexpr std::string_view kFor = "for";
inline constexpr std::string_view kBatch = "batch";
inline constexpr std::string_view kCarry = "carry";
inline constexpr std::string_view kEgt = "egt";
inline constexpr std::string_view kGamma = "gamma";
inline constexpr std::string_view kGasConstant = "gas-constant";
inline constexpr std::string_view kSweep = "sweep";
inline constexpr std::string_view kPlot = "plot";
inline constexpr std::string_view kPlotValues = "plot-values";
inline constexpr std::string_view kPlotSize = "plot-size";
inline constexpr std::string_view kMap = "map";
// The exhaust pulse through the chamber (cli/wave_options.h).
inline constexpr std::string_view kWaves = "waves";
inline constexpr std::string_view kWavesRpm = "waves-rpm";
inline constexpr std::string_view kWaveDiagram = "wave-diagram";
inline constexpr std::string_view kWavesCase = "waves-case";
inline constexpr std::string_view kBore = "bore";
inline constexpr std::string_view kStroke = "stroke";
inline constexpr std::string_view kRod = "rod";
inline constexpr std::string_view kPortWidth = "port-width";
inline constexpr std::string_view kCompressionRatio = "compression-ratio";
inline constexpr std::string_view kDischarge = "discharge";
inline constexpr std::string_view kReleasePressure = "release-pressure";
inline constexpr std::string_view kReleaseTemperature = "release-temperature";
inline constexpr std::string_view kAmbientPressure = "ambient-pressure";
inline constexpr std::string_view kAmbientTemperature = "ambient-temperature";
inline constexpr std::string_view kWallTemperature = "wall-temperature";
inline constexpr std::string_view kCellSize = "cell-size";
inline constexpr std::string_view kWaveCycles = "wave-cycles";
inline constexpr std::string_view kNoFriction = "no-friction";
inline constexpr std::string_view kNoHeatTransfer = "no-heat-transfer";

// What a run with the option is for.
enum class TJob {
  Answer,      // --help, --version: no run
  Calculate,   // one Calculate, its printed results and report
  Drawing,     // the drawings, the cut list and the parts' files
  Workshop,    // what shapes the parts drawn
  FromReport,  // drawing a saved report
  Design,      // the inputs, options and route from the workshop's design file
  Solve,
  Batch,
  ExhaustGas,
  Sweep,
  Plot,
  Waves,
};

// What the option's value is, for the completion and for the lists that
// --help and the messages show.
enum class TValueKind {
  None,         // a switch
  Text,         // anything; nothing to suggest
  File,         // a file name, passed on byte for byte; "-" for a standard stream
  ReportFile,   // a saved report: *.txt
  Paper,        // drawing/paper_name.h
  Units,        // parts/dimension_text.h
  SeamSide,     // parts/route.h
  InputField,   // NAME, one of engine/input_fields.h
  InputRange,   // NAME=..., an input field then its value
  ResultValue,  // RESULT=..., a result field of engine/result_fields.h then its value
  ResultList,   // result fields, comma-separated
  WaveCase,     // waves/verification_cases.h
};

struct TOption {
  std::string_view name;        // the long name, without "--"
  char short_name = 0;          // 0 for none
  std::string_view value_name;  // empty for a switch
  TValueKind values = TValueKind::None;
  TJob job = TJob::Calculate;
  // The help text; "{values}" stands for the fixed values as a list ("A4,
  // A3, Letter or Tabloid"). The combinations below are added to it.
  std::string_view help;
  std::string_view default_value;  // what the parser takes when not given
  // The option needs one of these given as well; empty when it stands alone.
  std::vector<std::string_view> goes_with;
  // The options it refuses, and the reason said after the refusal (empty for
  // none).
  std::vector<std::string_view> excludes;
  std::string_view excludes_why;
  bool repeatable = false;  // otherwise given twice is a usage error
  // The characters that part the option's values (":" of POS:ANGLE), which
  // a decimal separator must not be.
  std::string_view delimiters;

  bool TakesValue() const { return values != TValueKind::None; }
};

// In the order --help lists them.
std::span<const TOption> OptionTable();

// The row of an option; the program ends with a message for a name that has
// none, which is a fault of the program, not of its user.
const TOption& OptionNamed(std::string_view name);

// The values the option takes where they are a fixed list (papers, units,
// seam sides, field names), as a command line spells them; empty otherwise.
std::vector<std::string> OptionChoices(TValueKind values);

// What --help says above the options; it names the input fields.
std::string ProgramDescription();

// "a", "a or b", "a, b or c".
std::string Alternatives(const std::vector<std::string>& items, std::string_view last_joint = " or ");

// "--name".
std::string Dashed(std::string_view name);

// The help text of the row, the fixed values and the combinations filled in.
std::string OptionHelp(const TOption& option);

// "--report is given twice: a.txt and b.txt", from the values given in
// order (none for a switch).
std::string GivenTwiceProblem(const TOption& option, const std::vector<std::string>& values);

// The row whose long or short name is `name`, as a parser reports the names
// it found; none for a name of no row.
const TOption* OptionCalled(std::string_view name);

// A decimal separator that is one of the option's delimiters: `separator`
// as the command line gives it ("--separator \":\"").
std::string DelimiterProblem(const TOption& option, std::string_view separator);

// The usage problems of the table's rules, by the name of each row given.
// "--carry goes with --batch", "--solve and --for go together".
std::string GoesWithProblem(const TOption& option);
// "--batch does not go with --pdf", "--bend and --route do not go together".
std::string ExcludesProblem(const TOption& option, const TOption& excluded);

// The first rule of the table that the options given break, or an empty
// text: first every refused pair, row by row, then every missing partner.
template <typename IsSet>
std::string CombinationProblem(const IsSet& is_set) {
  for (const TOption& option : OptionTable()) {
    if (!is_set(option.name)) continue;
    for (const std::string_view excluded : option.excludes) {
      if (is_set(excluded)) return ExcludesProblem(option, OptionNamed(excluded));
    }
  }
  for (const TOption& option : OptionTable()) {
    if (!is_set(option.name) || option.goes_with.empty()) continue;
    bool partner = false;
    for (const std::string_view with : option.goes_with) partner = partner || is_set(with);
    if (!partner) return GoesWithProblem(option);
  }
  return {};
}

}  // namespace zelvanor
