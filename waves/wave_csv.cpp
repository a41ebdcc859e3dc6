#include "waves/wave_csv.h"

#include <cstdio>

namespace zelvanor {

namespace {

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

double ReturnAngle(const TWaveRun& run, double lr_m, double wave_speed) {
  return run.opening + 2 * lr_m / wave_speed * 6 * run.speed;
}

std::vector<std::string> WaveNotes(const TWaveRun& run, double seb, double lr_mm) {
  std::vector<std::string> notes;
  notes.push_back(kTransferNote);
  if (run.settled) {
    notes.push_back("Periodic after " + std::to_string(run.cycles) + " cycles (the port's pressure repeats within " +
                    Format("%.3f", run.last_change * 100) + " % of its peak).");
  } else {
    notes.push_back("Not settled: after " + std::to_string(run.cycles) + " cycles the port's pressure still moves by " +
                    Format("%.3f", run.last_change * 100) + " % of its peak in a cycle.");
  }
  notes.push_back(Format("Simulated mean sound speed in the chamber %.1f m/s beside seb = %.1f m/s.",
                         run.mean_sound_speed, seb));
  notes.push_back(Format("Port open %.1f to %.1f degrees after top centre; Lr = %.1f mm.", run.opening, run.closing,
                         lr_mm));
  return notes;
}

std::string WaveTraceCsv(const TWaveRun& run) {
  std::string csv = "crank_deg,port_kpa,belly_kpa\n";
  for (std::size_t j = 0; j < run.crank.size(); ++j) {
    csv += Format("%.1f,%.4f,%.4f\n", run.crank[j], run.port_pressure[j] / 1000, run.belly_pressure[j] / 1000);
  }
  return csv;
}

std::string SpeedSweepCsv(const std::vector<TSpeedPoint>& points, const std::vector<double>& speeds) {
  std::string csv = "speed_rpm,closing_kpa,lowest_open_kpa,plugging_deg,mean_sound_speed_m_s,cycles,settled,error\n";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TSpeedPoint& point = points[i];
    if (!point.error.empty()) {
      std::string quoted = "\"";
      for (const char c : point.error) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      csv += Format("%.10g,,,,,,,", speeds[i]) + quoted + "\"\n";
      continue;
    }
    const TWaveRun& run = point.run;
    csv += Format("%.10g,%.4f,%.4f,", run.speed, run.pressure_at_closing / 1000, run.lowest_open_pressure / 1000);
    csv += Format("%.1f,%.2f,", run.plugging_angle, run.mean_sound_speed);
    csv += std::to_string(run.cycles) + "," + (run.settled ? "yes" : "no") + ",\n";
  }
  return csv;
}

}  // namespace zelvanor
