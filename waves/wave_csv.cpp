#include "waves/wave_csv.h"

#include "engine/number_text.h"
#include "waves/number_format.h"

namespace zelvanor {

double ReturnAngle(const TWaveRun& run, double lr_m, double wave_speed) {
  return run.opening + 2 * lr_m / wave_speed * 6 * run.speed;
}

std::string NoteNumber(std::string number, const TWaveNoteTexts& texts) {
  const std::size_t point = number.find('.');
  if (point != std::string::npos) number.replace(point, 1, texts.decimal_point);
  return number;
}

std::vector<std::string> WaveNotes(const TWaveRun& run, double seb, double lr_mm, const TWaveNoteTexts& texts) {
  const auto fixed = [&](double value, int decimals) { return NoteNumber(ExactFixed(value, decimals), texts); };
  const std::string cycles = std::to_string(run.cycles);
  const std::string change = fixed(run.last_change * 100, 3);
  return {texts.transfer, Filled(run.settled ? texts.periodic : texts.not_settled, {cycles, change}),
          Filled(texts.sound_speed, {fixed(run.mean_sound_speed, 1), fixed(seb, 1)}),
          Filled(texts.port_open, {fixed(run.opening, 1), fixed(run.closing, 1), fixed(lr_mm, 1)})};
}

std::string WaveTraceCsv(const TWaveRun& run) {
  std::string csv = "crank_deg,port_kpa,belly_kpa\n";
  for (std::size_t j = 0; j < run.crank.size(); ++j) {
    csv += ExactFixed(run.crank[j], 1) + "," + ExactFixed(run.port_pressure[j] / 1000, 4) + "," +
           ExactFixed(run.belly_pressure[j] / 1000, 4) + "\n";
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
      csv += Significant(speeds[i], 10) + ",,,,,,," + quoted + "\"\n";
      continue;
    }
    const TWaveRun& run = point.run;
    csv += Significant(run.speed, 10) + "," + ExactFixed(run.pressure_at_closing / 1000, 4) + "," +
           ExactFixed(run.lowest_open_pressure / 1000, 4) + ",";
    csv += ExactFixed(run.plugging_angle, 1) + "," + ExactFixed(run.mean_sound_speed, 2) + ",";
    csv += std::to_string(run.cycles) + "," + (run.settled ? "yes" : "no") + ",\n";
  }
  return csv;
}

}  // namespace zelvanor
