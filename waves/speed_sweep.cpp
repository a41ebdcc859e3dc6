#include "waves/speed_sweep.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <numeric>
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
  // Each thread takes the next speed not taken yet, so that speeds that
  // take long do not leave the others idle; the slowest engine speeds
  // (the most steps per revolution) go first, so that the quick ones fill
  // the end.
  std::vector<std::size_t> order(speeds.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return speeds[a] < speeds[b]; });
  std::atomic<std::size_t> next{0};
  // What is not a refusal of the run (no memory, say) ends the sweep, on
  // the caller's thread, once every thread has stopped.
  std::vector<std::exception_ptr> faults(threads);
  const auto work = [&](unsigned thread) {
    try {
      for (std::size_t k = next++; k < order.size(); k = next++) {
        const std::size_t i = order[k];
        try {
          points[i].run = RunChamber(shape, speeds[i], open_angle, settings);
        } catch (const EWaveError& failure) {
          points[i].error = failure.Message();
        }
      }
    } catch (...) {
      faults[thread] = std::current_exception();
      next = order.size();
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
  for (std::thread& thread : pool) thread.join();
  for (const std::exception_ptr& fault : faults) {
    if (fault) std::rethrow_exception(fault);
  }
  return points;
}

}  // namespace zelvanor
