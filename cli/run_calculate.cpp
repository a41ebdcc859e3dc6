#include "cli/run_calculate.h"

#include <cstdio>

#include "cli/calculate_output.h"
#include "cli/exit_codes.h"
#include "cli/terminal_window.h"
#include "drawing/path_text.h"
#include "engine/calculate_command.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "output/output_target.h"

namespace zelvanor {

namespace {

// A report or drawing on standard output takes the place of the results.
bool StandardOutputTaken(const TCommandLine& command) {
  const auto to_standard_output = [](const std::optional<QString>& path) {
    return path && OwnDescriptorNamed(PathBytes(*path)) == 1;
  };
  const bool report_to_standard_output =
      command.report && (*command.report == "-" || OwnDescriptorNamed(*command.report) == 1);
  const bool cut_list_to_standard_output =
      command.drawing.cut_list && OwnDescriptorNamed(*command.drawing.cut_list) == 1;
  return report_to_standard_output || cut_list_to_standard_output || to_standard_output(command.drawing.pdf) ||
         to_standard_output(command.drawing.svg) || to_standard_output(command.drawing.dxf) ||
         to_standard_output(command.drawing.geometry) || to_standard_output(command.drawing.mesh) ||
         to_standard_output(command.drawing.step);
}

}  // namespace

int RunCalculate(const TCommandLine& command, TDrawingWriter write_drawings) {
  TTerminalWindow window(command.separator);
  for (const auto& [name, text] : command.assignments) window.SetInputText(name, text);
  if (command.exhaust) window.SetInputText("seb", WaveSpeedText(*command.exhaust, command.separator));

  TDesignState state;
  std::optional<std::string> error;
  try {
    CalculateCommand(window, state, command.separator);
  } catch (const Exception& fault) {
    error = ErrorBoxText(fault.Message());
  }

  const TExhaustGas* exhaust = command.exhaust ? &*command.exhaust : nullptr;
  const TCalculateOutcome outcome{window, state, error, exhaust};
  if (command.json) {
    if (!WriteStandardOutput(JsonOutcome(outcome))) return kExitFileError;
  } else {
    for (const std::string& message : window.Messages()) std::fprintf(stderr, "%s\n", message.c_str());
    if (error) std::fprintf(stderr, "%s\n", error->c_str());
    if (window.HasResults() && !StandardOutputTaken(command) &&
        !WriteStandardOutput((exhaust ? ExhaustGasLine(*exhaust, command.separator) + "\n" : "") +
                             PlainResults(outcome))) {
      return kExitFileError;
    }
  }

  // Saved whether or not the Calculate was valid or ended in a fault, as
  // the window's Save would; but not when the drawing is refused, since
  // then nothing of the command is written.
  TPreparedOutputs outputs;
  if (command.report) {
    if (const int status = PrepareReport(*command.report, state, outputs); status != kExitSuccess) return status;
  }
  // Only a valid Calculate is drawn.
  const bool valid = !error && window.Messages().empty();
  if (valid && command.drawing.Any()) {
    if (const int status = write_drawings(command.drawing, state, outputs); status != kExitSuccess) return status;
  }
  if (const int status = PutOutputsInPlace(outputs); status != kExitSuccess) return status;

  if (error) return kExitFault;
  if (!window.Messages().empty()) return kExitMessageShown;
  return kExitSuccess;
}

}  // namespace zelvanor
