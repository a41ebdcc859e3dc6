#include "cli/wave_plots.h"

#include <cmath>
#include <cstdio>

#include "waves/wave_csv.h"

namespace zelvanor {

namespace {

std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

QStringList NotesOf(const TWaveRun& run, const TFormulaWave& formula) {
  QStringList notes;
  for (const std::string& note : WaveNotes(run, formula.seb, formula.lr * 1000)) notes << QString::fromStdString(note);
  return notes;
}

std::vector<TWaveMark> CrankMarks(const TWaveRun& run, const TFormulaWave& formula) {
  return {{run.opening, QStringLiteral("port opens"), false},
          {run.closing, QStringLiteral("port closes"), false},
          {ReturnAngle(run, formula.lr, formula.seb), QStringLiteral("return after 2 Lr / seb"), true},
          {ReturnAngle(run, formula.lr, run.mean_sound_speed), QStringLiteral("return after 2 Lr / simulated mean c"),
           true}};
}

}  // namespace

TWavePlotData TracePlot(const TWaveRun& run, const TFormulaWave& formula) {
  TWavePlotData plot;
  plot.title = QString::fromStdString(Format("Exhaust pulse at %.0f/min, Lr = %.1f mm", run.speed, formula.lr * 1000));
  plot.x_title = QStringLiteral("Crank angle after top centre (degrees)");
  plot.y_title = QStringLiteral("Pressure (kPa, absolute)");
  TWaveCurve port{QStringLiteral("at the port"), run.crank, {}};
  TWaveCurve belly{QStringLiteral("in the middle of the belly"), run.crank, {}};
  for (const double p : run.port_pressure) port.y.push_back(p / 1000);
  for (const double p : run.belly_pressure) belly.y.push_back(p / 1000);
  plot.curves = {port, belly};
  plot.marks = CrankMarks(run, formula);
  plot.notes = NotesOf(run, formula);
  return plot;
}

TWavePlotData SpeedPlot(const std::vector<TSpeedPoint>& points, const std::vector<double>& speeds,
                        const TFormulaWave& formula) {
  TWavePlotData plot;
  plot.title = QString::fromStdString(Format("Port pressure against engine speed, Lr = %.1f mm", formula.lr * 1000));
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
  if (unsettled > 0) plot.notes << QString::fromStdString(Format("%.0f speeds did not settle within the cycles allowed.", unsettled));
  if (failed > 0) plot.notes << QString::fromStdString(Format("%.0f speeds could not be simulated (see the CSV or the messages).", failed));
  if (unsettled == 0 && failed == 0) plot.notes << QStringLiteral("Every speed reached periodic state (0.1 % of the peak).");
  return plot;
}

TWaveDiagramData DiagramOf(const TWaveRun& run, const TChamberShape& shape, const TFormulaWave& formula,
                           double ambient_pressure) {
  TWaveDiagramData d;
  d.title = QString::fromStdString(Format("Pressure along the chamber at %.0f/min", run.speed));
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
  d.marks = CrankMarks(run, formula);
  d.notes = NotesOf(run, formula);
  d.white_at = ambient_pressure / 1000;
  return d;
}

std::vector<std::string> RunSummary(const TWaveRun& run, const TFormulaWave& formula) {
  std::vector<std::string> lines = WaveNotes(run, formula.seb, formula.lr * 1000);
  lines.push_back(Format("Port pressure at closing %.1f kPa, lowest while open %.1f kPa.", run.pressure_at_closing / 1000,
                         run.lowest_open_pressure / 1000));
  lines.push_back(Format("Plugging pulse at the port at %.1f degrees after top centre: %+.1f degrees from port closing "
                         "(%+.3f ms).",
                         run.plugging_angle, run.plugging_angle - run.closing,
                         (run.plugging_angle - run.closing) / (6 * run.speed) * 1000));
  lines.push_back(Format("Lr implies the return at %.1f degrees with seb, at %.1f degrees with the simulated mean sound "
                         "speed.",
                         ReturnAngle(run, formula.lr, formula.seb), ReturnAngle(run, formula.lr, run.mean_sound_speed)));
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
  if (unsettled > 0) lines.push_back(Format("%.0f speeds did not settle within the cycles allowed.", unsettled));
  if (best) {
    lines.push_back(Format("Best plugging (highest port pressure at closing, %.1f kPa) at %.0f/min; ford = %.0f/min.",
                           best->run.pressure_at_closing / 1000, best->run.speed, formula.ford));
  }
  return lines;
}

}  // namespace zelvanor
