// zelvanor-cli: one Calculate from a terminal, from the all-zero state of a
// fresh start, through the same command the window runs; or the drawings of
// a saved report. A run that draws is handed over to the drawing program
// (cli/draw_main.cpp), so that this one needs only Qt Core.

#include <QCommandLineParser>

#include "cli/answer_without_run.h"
#include "cli/application.h"
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/design_option.h"
#include "cli/drawing_program.h"
#include "cli/run_calculate.h"
#include "cli/run_waves.h"
#include "cli/solve.h"
#include "cli/sweep.h"
#include "output/output_target.h"

using namespace zelvanor;

int main(int argc, char* argv[]) {
  HoldClosedStandardStreams();
  QCommandLineParser parser;
  TCommandLine command = ParseCommandLine(parser, argc, argv);
  // --from-report always asks for a drawing.
  if (command.problem.isEmpty() && (command.drawing.Any() || (command.waves && command.waves->Draws()))) {
    return HandOverToDrawingProgram(argv);
  }
  const auto app = MakeCoreApplication(argv[0]);
  if (const std::optional<int> status = AnswerWithoutRun(parser, command)) return *status;
  if (const std::optional<int> status = ReadDesignOption(command)) return *status;
  if (command.waves) return RunWaves(command, {});
  if (command.solve) return RunSolve(command);
  if (command.batch) return RunBatch(command);
  if (!command.sweep.empty()) return RunSweep(command, nullptr);
  return RunCalculate(command, nullptr);
}
