#include "waves/speed_sweep.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "waves/usable_cores.h"
#include "waves/wave_error.h"

namespace zelvanor {

std::vector<double> SweepSpeeds(double from, double to, double step) {
  if (!(step > 0)) throw EWaveError("the speed step must be above 0");
  if (!(from <= to)) throw EWaveError("the first speed must not be above the last");
  const double count = std::floor((to - from) / step * (1 + 1e-12)) + 1;
  if (!(count <= kMostSweepSpeeds)) {
    throw EWaveError("the speeds number more than " + std::to_string(kMostSweepSpeeds));
  }
  std::vector<double> speeds;
  for (int i = 0; i < static_cast<int>(count); ++i) speeds.push_back(from + i * step);
  return speeds;
}

std::vector<TSpeedPoint> RunSpeedSweep(const TChamberShape& shape, const std::vector<double>& speeds,
                                       double open_angle, const TWaveSettings& settings, unsigned threads) {
  std::vector<TSpeedPoint> points(speeds.size());
  if (threads == 0) threads = UsableCores();
  threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, speeds.size())));
  // Each thread takes the next speed not taken yet, so that slow speeds
  // (long revolutions) do not leave the others idle.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < speeds.size(); i = next++) {
      try {
        points[i].run = RunChamber(shape, speeds[i], open_angle, settings);
      } catch (const EWaveError& failure) {
        points[i].error = failure.Message();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  return points;
}

}  // namespace zelvanor
