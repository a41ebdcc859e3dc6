// The flow through the default chamber: one revolution at 2 mm cells (cell
// updates per second, one core), a run to periodic state, and a 100-speed
// sweep to periodic state on 1, 2, 4, 8 and every core the process may use.
// The sweep's wall time is the figure; its CPU time (user and system, every
// thread) over the wall time says how many cores it kept busy, which tells
// waiting on other programs' load apart from the sweep's own idle threads.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

#include "tests/support/design_for.h"
#include "waves/chamber_run.h"
#include "waves/speed_sweep.h"
#include "waves/usable_cores.h"

using namespace zelvanor;

namespace {

// User and system time of every thread of the process so far, s.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_OneRevolution(benchmark::State& state) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  TWaveSettings settings;
  settings.most_cycles = 1;
  long long updates = 0;
  for (auto _ : state) {
    const TWaveRun run = RunChamber(shape, 6000, 142, settings);
    updates += run.cell_updates;
    benchmark::DoNotOptimize(run.port_pressure.data());
  }
  state.counters["cell_updates_per_s"] = benchmark::Counter(static_cast<double>(updates), benchmark::Counter::kIsRate);
  state.counters["cell_updates"] = static_cast<double>(updates) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneRevolution)->Unit(benchmark::kMillisecond);

void BM_PeriodicState(benchmark::State& state) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  const TWaveSettings settings;
  for (auto _ : state) {
    const TWaveRun run = RunChamber(shape, 6000, 142, settings);
    state.counters["cycles"] = run.cycles;
    benchmark::DoNotOptimize(run.port_pressure.data());
  }
}
BENCHMARK(BM_PeriodicState)->Unit(benchmark::kMillisecond);

// The efficiency the order of the speeds allows on `threads` threads, each
// taking the next speed as it comes free, were a speed's time its cell
// updates: what the sweep would reach on a machine with nothing else to run.
double ScheduleBound(const std::vector<TSpeedPoint>& points, unsigned threads) {
  std::priority_queue<double, std::vector<double>, std::greater<>> free_at;
  for (unsigned t = 0; t < threads; ++t) free_at.push(0);
  double total = 0;
  double last = 0;
  for (const TSpeedPoint& point : points) {
    const auto cost = static_cast<double>(point.run.cell_updates);
    const double end = free_at.top() + cost;
    free_at.pop();
    free_at.push(end);
    total += cost;
    last = std::max(last, end);
  }
  return last > 0 ? total / (threads * last) : 0;
}

// 100 speeds, 4000 to 9950 /min.
void BM_SpeedSweep(benchmark::State& state) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  const TWaveSettings settings;
  const std::vector<double> speeds = SweepSpeeds(4000, 9950, 60.1);
  const auto threads = static_cast<unsigned>(state.range(0));
  double cpu = 0;
  long long updates = 0;
  double bound = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    const std::vector<TSpeedPoint> points = RunSpeedSweep(shape, speeds, 142, settings, threads);
    cpu += ProcessCpuSeconds() - before;
    for (const TSpeedPoint& point : points) updates += point.run.cell_updates;
    bound = ScheduleBound(points, threads);
    benchmark::DoNotOptimize(points.data());
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["speeds"] = static_cast<double>(speeds.size());
  state.counters["threads"] = threads;
  state.counters["cpu_s"] = cpu / iterations;
  state.counters["schedule_bound"] = bound;
  state.counters["cell_updates_per_s"] = benchmark::Counter(static_cast<double>(updates), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpeedSweep)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(UsableCores()))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
