/*
 * Reads the typed texts into a simulation that is ready to run, then runs it and prepares what is
 * shown of it. StartWaves goes through the settings, the design and the chamber's shape in that
 * order, and a refusal at one step ends it with the reason in problem. RunWaves works from that
 * result alone and touches no widget, so it can go on another thread. It needs a start whose
 * problem is empty, since after a refusal the later parts were not filled in.
 */
#include "workshop/waves_run.h"

#include "cli/command.h"
#include "engine/decimal_separator.h"
#include "qt_text/to_qstring.h"
#include "workshop/engine_message_text.h"
#include "workshop/page_texts.h"
#include "waves/wave_error.h"

namespace zelvanor {

QString WaveSettingDefault(const TWaveSetting& setting, char32_t separator) {
  // QString::number writes a point whatever the locale, so a fallback of 6.5 reads 6,5 when the
  // separator is a comma.
  return QString::number(setting.fallback).replace(QLatin1Char('.'), ToQString(EncodeUtf8(separator)));
}

TWavesStart StartWaves(const TWavesAsk& ask) {
  TWavesStart start;
  start.texts = WindowPlotTexts();
  start.notes = WindowWaveNoteTexts();
  start.separator = ask.separator;
  const TWaveSettingsCheck check = ReadWaveSettings(
      [&](std::string_view option) -> std::optional<QString> {
        for (std::size_t i = 0; i < kWaveSettings.size(); ++i) {
          if (kWaveSettings[i].option == option) return ask.settings[i].trimmed();
        }
        return std::nullopt;
      },
      [&](std::string_view option) {
        return (option == kNoFriction && ask.no_friction) || (option == kNoHeatTransfer && ask.no_heat_transfer);
      },
      ask.separator, start.settings);
  if (!check.problem.isEmpty()) {
    start.problem = check.problem;
    start.option = check.option;
    return start;
  }
  // The run is at ford and keeps the diagram, as --waves with --wave-diagram.
  start.settings.keep_diagram = true;
  TCommandLine command;
  command.separator = ask.separator;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    command.assignments.emplace_back(std::string(kInputFields[i].name), ask.inputs[i].toStdString());
  }
  start.design = WaveDesign(command);
  if (start.design.fault) {
    start.problem = ToQString(*start.design.fault);
    return start;
  }
  if (!start.design.messages.empty()) {
    QStringList messages;
    for (const std::string& message : start.design.messages) messages << EngineMessageText(message);
    start.problem = messages.join('\n');
    return start;
  }
  try {
    start.shape = ChamberShape(start.design.state);
  } catch (const EWaveError& failure) {
    start.problem = ToQString(failure.Message());
  }
  return start;
}

TWavesOutcome RunWaves(const TWavesStart& start) {
  TWavesOutcome outcome;
  // Set before the run, so the formula stays in the outcome even when the solver refuses.
  outcome.formula = start.design.formula;
  try {
    outcome.run = RunChamber(start.shape, outcome.formula.ford, start.design.open_angle, start.settings);
  } catch (const EWaveError& failure) {
    outcome.problem = ToQString(failure.Message());
    return outcome;
  }
  outcome.trace = TracePlot(outcome.run, outcome.formula, start.texts, start.notes);
  outcome.diagram = DiagramOf(outcome.run, start.shape, outcome.formula, start.settings.ambient.pressure,
                              start.texts, start.notes);
  // The fields' decimal point goes into a copy, for the summary alone; the plots above use the
  // notes as StartWaves gave them.
  TWaveNoteTexts said = start.notes;
  said.decimal_point = EncodeUtf8(start.separator);
  outcome.summary = RunSummary(outcome.run, outcome.formula, said);
  outcome.csv = WaveTraceFile(outcome.run, outcome.formula);
  return outcome;
}

}  // namespace zelvanor
