#include "cli/wave_plots.h"

#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "waves/number_format.h"
#include "waves/wave_csv.h"

namespace zelvanor {

namespace {

QStringList NotesOf(const TWaveRun& run, const TFormulaWave& formula, const TWaveNoteTexts& texts) {
  QStringList notes;
  for (const std::string& note : WaveNotes(run, formula.seb, formula.lr * 1000, texts)) {
    notes << QString::fromStdString(note);
  }
  return notes;
}

std::vector<TWaveMark> CrankMarks(const TWaveRun& run, const TFormulaWave& formula, const TPlotTexts& texts) {
  return {{run.opening, texts.port_opens, false},
          {run.closing, texts.port_closes, false},
          {ReturnAngle(run, formula.lr, formula.seb), texts.formula_return, true},
          {ReturnAngle(run, formula.lr, run.mean_sound_speed), texts.simulated_return, true}};
}

}  // namespace

TWavePlotData TracePlot(const TWaveRun& run, const TFormulaWave& formula, const TPlotTexts& texts,
                        const TWaveNoteTexts& notes) {
  TWavePlotData plot;
  plot.title = texts.pulse_title.arg(QString::fromStdString(ExactFixed(run.speed, 0)),
                                     QString::fromStdString(ExactFixed(formula.lr * 1000, 1)));
  plot.x_title = texts.crank_axis;
  plot.y_title = texts.pressure_axis;
  TWaveCurve port{texts.at_port, run.crank, {}};
  TWaveCurve belly{texts.in_belly, run.crank, {}};
  for (const double p : run.port_pressure) port.y.push_back(p / 1000);
  for (const double p : run.belly_pressure) belly.y.push_back(p / 1000);
  plot.curves = {port, belly};
  plot.marks = CrankMarks(run, formula, texts);
  plot.notes = NotesOf(run, formula, notes);
  return plot;
}

TWavePlotData SpeedPlot(const std::vector<TSpeedPoint>& points, const std::vector<double>& speeds,
                        const TFormulaWave& formula) {
  TWavePlotData plot;
  plot.title = QString::fromStdString("Port pressure against engine speed, Lr = " + ExactFixed(formula.lr * 1000, 1) + " mm");
  plot.x_title = QStringLiteral("Engine speed (1/min)");
  plot.y_title = QStringLiteral("Pressure at the port (kPa, absolute)");
  TWaveCurve closing{QStringLiteral("at port closing (plugging)"), speeds, {}};
  TWaveCurve lowest{QStringLiteral("lowest while the port is open (suction)"), speeds, {}};
  int unsettled = 0;
  int failed = 0;
  for (const TSpeedPoint& point : points) {
    const bool ran = point.error.empty();
    closing.y.push_back(ran ? point.run.pressure_at_closing / 1000 : NAN);
    lowest.y.push_back(ran ? point.run.lowest_open_pressure / 1000 : NAN);
    if (!ran) ++failed;
    if (ran && !point.run.settled) ++unsettled;
  }
  plot.curves = {closing, lowest};
  plot.marks = {{formula.ford, QStringLiteral("ford"), true}};
  plot.notes << QString::fromUtf8(kTransferNote);
  if (unsettled > 0) plot.notes << QString::fromStdString(std::to_string(unsettled) + " speeds did not settle within the cycles allowed.");
  if (failed > 0) plot.notes << QString::fromStdString(std::to_string(failed) + " speeds could not be simulated (see the CSV or the messages).");
  if (unsettled == 0 && failed == 0) plot.notes << QStringLiteral("Every speed reached periodic state (0.1 % of the peak).");
  return plot;
}

TWaveDiagramData DiagramOf(const TWaveRun& run, const TChamberShape& shape, const TFormulaWave& formula,
                           double ambient_pressure, const TPlotTexts& texts, const TWaveNoteTexts& notes) {
  TWaveDiagramData d;
  d.texts = texts;
  d.title = texts.diagram_title.arg(QString::fromStdString(ExactFixed(run.speed, 0)));
  for (std::size_t r = 0; r < run.diagram.size(); ++r) {
    d.crank.push_back(static_cast<double>(r));
    std::vector<double> row;
    for (const double p : run.diagram[r]) row.push_back(p / 1000);
    d.pressure.push_back(row);
  }
  for (const double x : run.diagram_x) d.position.push_back(x * 1000);
  double end = 0;
  for (std::size_t i = 0; i + 1 < shape.length.size(); ++i) {
    end += shape.length[i];
    d.section_ends.push_back(end * 1000);
  }
  d.marks = CrankMarks(run, formula, texts);
  d.notes = NotesOf(run, formula, notes);
  d.white_at = ambient_pressure / 1000;
  return d;
}

std::vector<std::string> RunSummary(const TWaveRun& run, const TFormulaWave& formula, const TWaveNoteTexts& texts) {
  const auto fixed = [&](double value, int decimals) { return NoteNumber(ExactFixed(value, decimals), texts); };
  const auto sign = [&](double value, int decimals) { return NoteNumber(SignedFixed(value, decimals), texts); };
  std::vector<std::string> lines = WaveNotes(run, formula.seb, formula.lr * 1000, texts);
  lines.push_back(Filled(texts.port_pressures,
                         {fixed(run.pressure_at_closing / 1000, 1), fixed(run.lowest_open_pressure / 1000, 1)}));
  const double late = run.plugging_angle - run.closing;
  lines.push_back(
      Filled(texts.plugging, {fixed(run.plugging_angle, 1), sign(late, 1), sign(late / (6 * run.speed) * 1000, 3)}));
  lines.push_back(Filled(texts.implied_return, {fixed(ReturnAngle(run, formula.lr, formula.seb), 1),
                                                fixed(ReturnAngle(run, formula.lr, run.mean_sound_speed), 1)}));
  return lines;
}

std::vector<std::string> SweepSummary(const std::vector<TSpeedPoint>& points, const TFormulaWave& formula) {
  std::vector<std::string> lines{kTransferNote};
  const TSpeedPoint* best = nullptr;
  int unsettled = 0;
  for (const TSpeedPoint& point : points) {
    if (!point.error.empty()) {
      lines.push_back(point.error);
      continue;
    }
    if (!point.run.settled) ++unsettled;
    if (!best || point.run.pressure_at_closing > best->run.pressure_at_closing) best = &point;
  }
  if (unsettled > 0) lines.push_back(std::to_string(unsettled) + " speeds did not settle within the cycles allowed.");
  if (best) {
    lines.push_back("Best plugging (highest port pressure at closing, " +
                    ExactFixed(best->run.pressure_at_closing / 1000, 1) + " kPa) at " +
                    ExactFixed(best->run.speed, 0) + "/min; ford = " + ExactFixed(formula.ford, 0) + "/min.");
  }
  return lines;
}

}  // namespace zelvanor
