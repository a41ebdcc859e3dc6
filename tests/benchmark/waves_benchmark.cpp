// The flow through the default chamber: one revolution at 2 mm cells (cell
// updates per second, one core), a run to periodic state, and a 100-speed
// sweep to periodic state on 1, 2, 4 and every core.

#include <benchmark/benchmark.h>

#include <thread>

#include "tests/support/design_for.h"
#include "waves/chamber_run.h"
#include "waves/speed_sweep.h"

using namespace zelvanor;

namespace {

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

// 100 speeds, 4000 to 9950 /min.
void BM_SpeedSweep(benchmark::State& state) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  const TWaveSettings settings;
  const std::vector<double> speeds = SweepSpeeds(4000, 9950, 60.1);
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const std::vector<TSpeedPoint> points = RunSpeedSweep(shape, speeds, 142, settings, threads);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["speeds"] = static_cast<double>(speeds.size());
}
BENCHMARK(BM_SpeedSweep)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
