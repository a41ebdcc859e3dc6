#include "cli/wave_simulation.h"

#include "cli/terminal_window.h"
#include "engine/calculate_command.h"
#include "engine/compute_chamber.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "waves/wave_csv.h"

namespace zelvanor {

TWaveDesign WaveDesign(const TCommandLine& command) {
  TTerminalWindow window(command.separator);
  for (const auto& [name, text] : command.assignments) window.SetInputText(name, text);
  if (command.exhaust) window.SetInputText("seb", WaveSpeedText(*command.exhaust, command.separator));
  TWaveDesign design;
  try {
    CalculateCommand(window, design.state, command.separator);
  } catch (const Exception& fault) {
    design.fault = ErrorBoxText(fault.Message());
    return design;
  }
  design.messages = window.Messages();
  if (!design.messages.empty()) return design;

  TDesignResults exact;
  ComputeChamber(design.state.inputs, exact);
  design.formula = {static_cast<double>(exact.Lr / 1000), static_cast<double>(design.state.inputs.seb),
                    static_cast<double>(design.state.inputs.ford)};
  design.open_angle = static_cast<double>(design.state.inputs.szog);
  return design;
}

std::string Commented(const std::vector<std::string>& notes, const std::string& csv) {
  std::string text;
  for (const std::string& note : notes) text += "# " + note + "\n";
  return text + csv;
}

std::string WaveTraceFile(const TWaveRun& run, const TFormulaWave& formula) {
  return Commented(WaveNotes(run, formula.seb, formula.lr * 1000), WaveTraceCsv(run));
}

}  // namespace zelvanor
