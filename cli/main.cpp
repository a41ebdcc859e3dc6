// zelvanor-cli: one Calculate from a terminal, from the all-zero state of a
// fresh start, through the same command the window runs.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/calculate_output.h"
#include "cli/drawing_options.h"
#include "cli/output_collisions.h"
#include "cli/raw_arguments.h"
#include "cli/separator_option.h"
#include "cli/terminal_window.h"
#include "drawing/path_text.h"
#include "engine/calculate_command.h"
#include "engine/decimal_separator.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "report/output_target.h"
#include "report/save_command.h"

namespace {

constexpr int kExitMessageShown = 1;
constexpr int kExitFault = 2;
constexpr int kExitFileError = 3;
constexpr int kExitUsage = 64;

// Every option that takes a value; file names among them pass on byte for
// byte.
const std::vector<std::string_view> kOptionsWithValues = {"separator", "report", "pdf", "svg", "dxf", "paper",
                                                          "from-report"};
constexpr const char* kStandardOutput = "/dev/stdout";

struct TCliOptions {
  char32_t separator = U'.';
  bool json = false;
  std::optional<std::string> report;  // "-" for standard output
  std::vector<std::pair<std::string, std::string>> assignments;  // NAME=TEXT
  TDrawingRequest drawing;
};

[[noreturn]] void UsageError(const QCommandLineParser& parser, const QString& problem) {
  std::fprintf(stderr, "zelvanor-cli: %s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
  std::exit(kExitUsage);
}

// Every byte checked: results that did not arrive are a failure.
bool WriteStandardOutput(std::string_view text) {
  const int error = WriteWholeOutput(kStandardOutput, text);
  if (error == 0) return true;
  std::fprintf(stderr, "zelvanor-cli: cannot write standard output: %s\n",
               OutputFailureReason(kStandardOutput, error).c_str());
  return false;
}

// The value of a file name option as the bytes given, which the parser's
// decoded text must match.
std::string FileNameBytes(const QCommandLineParser& parser, int argc, char** argv, std::string_view name) {
  const QString decoded = parser.value(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  const std::optional<std::string> raw = RawOptionValue(argc, argv, name, kOptionsWithValues);
  if (!raw || QString::fromLocal8Bit(*raw) != decoded) {
    UsageError(parser, QStringLiteral("cannot tell the bytes of the file name given to --%1").arg(name.data()));
  }
  return *raw;
}

// A drawing's path: the given bytes in a text that keeps them, "-" for
// standard output.
std::optional<QString> DrawingPath(const std::optional<QString>& given, const QCommandLineParser& parser, int argc,
                                   char** argv, std::string_view name) {
  if (!given) return std::nullopt;
  const std::string bytes = FileNameBytes(parser, argc, argv, name);
  return PathText(bytes == "-" ? kStandardOutput : bytes);
}

void CheckOutputsApart(const QCommandLineParser& parser, const TCliOptions& options) {
  std::vector<TNamedFile> outputs;
  if (options.json) outputs.push_back({"--json", kStandardOutput});
  if (options.report) outputs.push_back({"--report", *options.report == "-" ? kStandardOutput : *options.report});
  for (const auto& [option, path] : {std::pair{"--pdf", &options.drawing.pdf}, std::pair{"--svg", &options.drawing.svg},
                                     std::pair{"--dxf", &options.drawing.dxf}}) {
    if (*path) outputs.push_back({option, PathBytes(**path)});
  }
  std::optional<TNamedFile> source;
  if (options.drawing.from_report) source = TNamedFile{"--from-report", PathBytes(*options.drawing.from_report)};
  const bool results_to_standard_output = !options.drawing.from_report;
  if (const std::optional<std::string> problem = OutputCollision(outputs, source, results_to_standard_output)) {
    UsageError(parser, QString::fromLocal8Bit(*problem));
  }
}

TCliOptions ParseOptions(const QCoreApplication& app, int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Runs one Calculate of the expansion chamber from the command line.\n"
      "NAME is an input field: ford szog seb d1 d3 d5 l1 l5 dsz ksz, each given at most once; TEXT is read as the "
      "window reads it.");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption separator_option(
      "separator",
      "Decimal separator (default: the one of the regional settings): one character that cannot be part of a "
      "number, so not a digit, a sign, \"e\", \"E\", \"=\", a space or a control or invisible character. "
      "Not with --from-report: a report always has a decimal point.",
      "C");
  const QCommandLineOption json_option("json", "Print one JSON object instead of the result table.");
  const QCommandLineOption report_option(
      "report", "After the Calculate, save the report into FILE as the window's Save does (- for standard output).",
      "FILE");
  parser.addOption(separator_option);
  parser.addOption(json_option);
  parser.addOption(report_option);
  AddDrawingOptions(parser);
  parser.addPositionalArgument("NAME=TEXT", "An input field and its text.", "[NAME=TEXT ...]");

  if (!parser.parse(app.arguments())) UsageError(parser, parser.errorText());
  if (parser.isSet("version")) {
    const QString version = QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n';
    std::exit(WriteStandardOutput(version.toStdString()) ? 0 : kExitFileError);
  }
  if (parser.isSet("help")) std::exit(WriteStandardOutput(parser.helpText().toStdString()) ? 0 : kExitFileError);

  TCliOptions options;
  options.separator = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
  if (parser.isSet(separator_option)) {
    const QString text = parser.value(separator_option);
    const QString problem = SeparatorProblem(text);
    if (!problem.isEmpty()) UsageError(parser, problem);
    if (parser.isSet("from-report")) {
      UsageError(parser, "--separator does not go with --from-report: a report always has a decimal point");
    }
    options.separator = DecimalSeparatorFromSetting(text.toStdString());
  }
  options.json = parser.isSet(json_option);
  if (parser.isSet(report_option)) {
    options.report = FileNameBytes(parser, argc, argv, "report");
    if (options.report->empty()) UsageError(parser, "the report needs a file name");
    if (options.json && *options.report == "-") UsageError(parser, "--json and --report - both need standard output");
  }

  QString drawing_problem;
  options.drawing = ReadDrawingOptions(parser, drawing_problem);
  if (!drawing_problem.isEmpty()) UsageError(parser, drawing_problem);
  options.drawing.pdf = DrawingPath(options.drawing.pdf, parser, argc, argv, "pdf");
  options.drawing.svg = DrawingPath(options.drawing.svg, parser, argc, argv, "svg");
  options.drawing.dxf = DrawingPath(options.drawing.dxf, parser, argc, argv, "dxf");
  if (options.drawing.from_report) {
    options.drawing.from_report = PathText(FileNameBytes(parser, argc, argv, "from-report"));
  }

  const TerminalWindow names(options.separator);
  for (const QString& argument : parser.positionalArguments()) {
    const qsizetype equals = argument.indexOf('=');
    const std::string name = argument.left(equals).toStdString();
    if (equals < 0 || !names.HasInputField(name)) {
      UsageError(parser, QString("not an input field assignment: %1").arg(argument));
    }
    for (const auto& [given, text] : options.assignments) {
      if (given == name) {
        UsageError(parser, QString("%1 is given twice: %1=%2 and %3").arg(argument.left(equals),
                                                                          QString::fromStdString(text), argument));
      }
    }
    options.assignments.emplace_back(name, argument.mid(equals + 1).toStdString());
  }
  CheckOutputsApart(parser, options);
  return options;
}

// The save dialog's answer, given on the command line.
class TGivenPath : public TFileChooser {
 public:
  explicit TGivenPath(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Execute() override { return path_ == "-" ? kStandardOutput : path_; }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  HoldClosedStandardStreams();
  const auto app = MakeApplication(argc, argv);
  QCoreApplication::setApplicationVersion(ZELVANOR_VERSION);
  const TCliOptions options = ParseOptions(*app, argc, argv);
  if (options.drawing.from_report) return DrawFromReport(options.drawing);

  TerminalWindow window(options.separator);
  for (const auto& [name, text] : options.assignments) window.SetInputText(name, text);

  TDesignState state;
  std::optional<std::string> error;
  try {
    CalculateCommand(window, state, options.separator);
  } catch (const Exception& fault) {
    error = ErrorBoxText(fault.Message());
  }

  const TCalculateOutcome outcome{window, state, error};
  // A report or drawing on standard output takes the place of the results.
  const auto to_standard_output = [](const std::optional<QString>& path) {
    return path && OwnDescriptorNamed(PathBytes(*path)) == 1;
  };
  const bool report_to_standard_output =
      options.report && (*options.report == "-" || OwnDescriptorNamed(*options.report) == 1);
  const bool standard_output_taken = report_to_standard_output || to_standard_output(options.drawing.pdf) ||
                                     to_standard_output(options.drawing.svg) || to_standard_output(options.drawing.dxf);
  if (options.json) {
    if (!WriteStandardOutput(JsonOutcome(outcome))) return kExitFileError;
  } else {
    for (const std::string& message : window.Messages()) std::fprintf(stderr, "%s\n", message.c_str());
    if (error) std::fprintf(stderr, "%s\n", error->c_str());
    if (!window.ResultTexts().empty() && !standard_output_taken && !WriteStandardOutput(PlainResults(outcome))) {
      return kExitFileError;
    }
  }

  // Saved whether or not the Calculate was valid or ended in a fault, as
  // the window's Save would.
  if (options.report) {
    try {
      TGivenPath chooser(*options.report);
      SaveCommand(chooser, state);
    } catch (const Exception& failure) {
      std::fprintf(stderr, "%s\n", ErrorBoxText(failure.Message()).c_str());
      return kExitFileError;
    }
  }

  if (error) return kExitFault;
  if (!window.Messages().empty()) return kExitMessageShown;
  // Only a valid Calculate is drawn.
  return options.drawing.Any() ? WriteDrawings(options.drawing, state) : 0;
}
