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
#include "cli/separator_option.h"
#include "cli/terminal_window.h"
#include "engine/calculate_command.h"
#include "engine/decimal_separator.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "report/save_command.h"

namespace {

constexpr int kExitMessageShown = 1;
constexpr int kExitFault = 2;
constexpr int kExitFileError = 3;
constexpr int kExitUsage = 64;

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

TCliOptions ParseOptions(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Runs one Calculate of the expansion chamber from the command line.\n"
      "NAME is an input field: ford szog seb d1 d3 d5 l1 l5 dsz ksz, each given at most once; TEXT is read as the "
      "window reads it.");
  parser.addHelpOption();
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
  if (parser.isSet("help")) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    std::exit(0);
  }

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
    options.report = parser.value(report_option).toStdString();
    if (options.report->empty()) UsageError(parser, "the report needs a file name");
    if (options.json && *options.report == "-") UsageError(parser, "--json and --report - both need standard output");
  }

  QString drawing_problem;
  options.drawing = ReadDrawingOptions(parser, drawing_problem);
  if (!drawing_problem.isEmpty()) UsageError(parser, drawing_problem);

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
  return options;
}

// The save dialog's answer, given on the command line.
class TGivenPath : public TFileChooser {
 public:
  explicit TGivenPath(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Execute() override { return path_ == "-" ? "/dev/stdout" : path_; }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const auto app = MakeApplication(argc, argv);
  const TCliOptions options = ParseOptions(*app);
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
  const bool report_to_stdout = options.report == "-";
  if (options.json) {
    std::fputs(JsonOutcome(outcome).c_str(), stdout);
  } else {
    for (const std::string& message : window.Messages()) std::fprintf(stderr, "%s\n", message.c_str());
    if (error) std::fprintf(stderr, "%s\n", error->c_str());
    if (!window.ResultTexts().empty() && !report_to_stdout) std::fputs(PlainResults(outcome).c_str(), stdout);
  }
  std::fflush(stdout);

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
