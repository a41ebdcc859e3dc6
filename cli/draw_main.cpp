// zelvanor-cli-draw: the runs of zelvanor-cli that draw, with the same
// arguments and the same messages, exit statuses and outputs; zelvanor-cli
// hands them over. It can make every other run too.

#include <QCommandLineParser>

#include "cli/answer_without_run.h"
#include "cli/application.h"
#include "cli/command_line.h"
#include "cli/design_option.h"
#include "cli/draw_from_report.h"
#include "cli/route_file.h"
#include "cli/run_calculate.h"
#include "cli/sweep.h"
#include "cli/write_drawings.h"
#include "cli/write_wave_plots.h"
#include "output/output_target.h"

using namespace zelvanor;

int main(int argc, char* argv[]) {
  HoldClosedStandardStreams();
  QCommandLineParser parser;
  TCommandLine command = ParseCommandLine(parser, argc, argv);
  const bool draws = command.drawing.Any() || (command.waves && command.waves->Draws());
  const auto app = MakeApplication(argv[0], command.problem.isEmpty() && draws);
  if (const std::optional<int> status = AnswerWithoutRun(parser, command)) return *status;
  if (const std::optional<int> status = ReadRouteFile(command)) return *status;
  if (const std::optional<int> status = ReadDesignOption(command)) return *status;
  if (command.waves) return RunWaves(command, WavePlotWriters());
  if (command.from_report) return DrawFromReport(*command.from_report, command.drawing);
  if (!command.sweep.empty()) return RunSweep(command, &kSweepPlotter);
  return RunCalculate(command, WriteDrawings);
}
