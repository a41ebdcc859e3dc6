#include "cli/run_waves.h"

#include <cstdio>

#include "cli/exit_codes.h"
#include "cli/wave_plots.h"
#include "cli/wave_simulation.h"
#include "engine/number_text.h"
#include "output/output_target.h"
#include "waves/verification_cases.h"
#include "waves/wave_csv.h"
#include "waves/number_format.h"
#include "waves/wave_error.h"

namespace zelvanor {

namespace {

std::string Target(const std::string& name) { return name == "-" ? kStandardOutput : name; }

int WriteText(const std::string& name, const std::string& text, TPreparedOutputs& outputs) {
  return OutputFailed(outputs.Prepare(Target(name), text));
}

// Printed on standard output, or on standard error when a file takes it.
void Say(const std::vector<std::string>& lines, bool to_error) {
  for (const std::string& line : lines) std::fprintf(to_error ? stderr : stdout, "%s\n", line.c_str());
}

int RunCase(const TWaveRequest& request) {
  try {
    const TCaseResult result = RunVerificationCase(*request.case_name);
    const bool to_error = *request.case_file == "-";
    std::vector<std::string> lines;
    lines.push_back(result.name + ": " + std::to_string(result.flow.cells.size()) + " cells, t = " +
                    Significant(result.end_time, 6) + " s after " + std::to_string(result.steps) + " steps.");
    if (result.travel > 0) {
      lines.push_back(std::string("The pulse returned ") + (result.returned_change < 0 ? "inverted" : "upright") +
                      " to x = " + ExactFixed(result.probe, 3) + " m at t = " + ExactFixed(result.return_time * 1e3, 4) +
                      " ms (2L/a0 = " + ExactFixed(result.travel / result.sound_speed * 1e3, 4) + " ms), its change " +
                      SignedFixed(result.returned_change, 5) + " of the pressure.");
    }
    TPreparedOutputs outputs;
    if (const int status = WriteText(*request.case_file, CaseCsv(result), outputs)) return status;
    if (const int status = PutOutputsInPlace(outputs)) return status;
    Say(lines, to_error);
  } catch (const EWaveError& failure) {
    PrintFailure(failure.Message());
    return kExitMessageShown;
  }
  return kExitSuccess;
}

}  // namespace

int RunWaves(const TCommandLine& command, const TWavePlotWriters& writers) {
  const TWaveRequest& request = *command.waves;
  if (request.case_name) return RunCase(request);

  const TWaveDesign design = WaveDesign(command);
  if (design.fault) {
    std::fprintf(stderr, "%s\n", design.fault->c_str());
    return kExitFault;
  }
  for (const std::string& message : design.messages) std::fprintf(stderr, "%s\n", message.c_str());
  if (!design.messages.empty()) return kExitMessageShown;
  const TDesignState& state = design.state;
  const TFormulaWave& formula = design.formula;
  const double open_angle = design.open_angle;
  const bool to_error = (request.trace && *request.trace == "-") || (request.speeds_file && *request.speeds_file == "-");
  // Every run is made, and every file prepared, before any file is put in
  // place; the summaries follow the files they tell of.
  TPreparedOutputs outputs;
  std::vector<std::string> said;
  bool speed_failed = false;
  try {
    const TChamberShape shape = ChamberShape(state);
    if (request.trace || request.diagram) {
      TWaveSettings settings = request.settings;
      settings.keep_diagram = request.diagram.has_value();
      const TWaveRun run = RunChamber(shape, formula.ford, open_angle, settings);
      const std::vector<std::string> summary = RunSummary(run, formula);
      if (request.trace) {
        const int status = IsPlotName(*request.trace)
                               ? writers.plot(TracePlot(run, formula), *request.trace, command.drawing, outputs)
                               : WriteText(*request.trace, WaveTraceFile(run, formula), outputs);
        if (status != kExitSuccess) return status;
      }
      if (request.diagram) {
        const int status = writers.diagram(DiagramOf(run, shape, formula, settings.ambient.pressure), *request.diagram,
                                           command.drawing, outputs);
        if (status != kExitSuccess) return status;
      }
      said.insert(said.end(), summary.begin(), summary.end());
    }
    if (request.speeds) {
      const std::vector<double> speeds = SweepSpeeds(request.speeds->from, request.speeds->to, request.speeds->step);
      const std::vector<TSpeedPoint> points = RunSpeedSweep(shape, speeds, open_angle, request.settings, 0);
      std::vector<std::string> notes{kTransferNote};
      const int status =
          IsPlotName(*request.speeds_file)
              ? writers.plot(SpeedPlot(points, speeds, formula), *request.speeds_file, command.drawing, outputs)
              : WriteText(*request.speeds_file, Commented(notes, SpeedSweepCsv(points, speeds)), outputs);
      if (status != kExitSuccess) return status;
      const std::vector<std::string> summary = SweepSummary(points, formula);
      said.insert(said.end(), summary.begin(), summary.end());
      for (const TSpeedPoint& point : points) speed_failed = speed_failed || !point.error.empty();
    }
  } catch (const EWaveError& failure) {
    PrintFailure(failure.Message());
    return kExitMessageShown;
  }
  if (const int status = PutOutputsInPlace(outputs)) return status;
  Say(said, to_error);
  return speed_failed ? kExitMessageShown : kExitSuccess;
}

}  // namespace zelvanor
