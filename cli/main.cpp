// zelvanor-cli: one Calculate from a terminal, from the all-zero state of a
// fresh start, through the same command the window runs; or the drawings of
// a saved report.

#include <QCommandLineParser>
#include <QCoreApplication>

#include "cli/application.h"
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/draw_from_report.h"
#include "cli/exit_codes.h"
#include "cli/run_calculate.h"
#include "cli/write_outputs.h"
#include "report/output_target.h"

using namespace zelvanor;

int main(int argc, char* argv[]) {
  HoldClosedStandardStreams();
  QCommandLineParser parser;
  const TCommandLine command = ParseCommandLine(parser, argc, argv);
  const auto app = MakeApplication(argv[0], command.problem.isEmpty() && command.drawing.Any());
  QCoreApplication::setApplicationVersion(ZELVANOR_VERSION);

  if (!command.problem.isEmpty()) return UsageError(parser, command.problem);
  if (command.version) {
    const QString version = QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n';
    return WriteStandardOutput(version.toStdString()) ? kExitSuccess : kExitFileError;
  }
  if (command.help) return WriteStandardOutput(parser.helpText().toStdString()) ? kExitSuccess : kExitFileError;
  if (command.from_report) return DrawFromReport(*command.from_report, command.drawing);
  if (command.batch) return RunBatch(command);
  return RunCalculate(command);
}
