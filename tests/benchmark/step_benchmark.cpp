// The STEP model of the default chamber, straight and bent five times, on a
// 1.5 mm sheet: the plugin's first load (Open CASCADE's libraries) and then
// the solids made and written, as one --step run makes them after the model.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "cad/step_parts.h"
#include "parts/chamber_model.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

const std::string kPlugin = ZELVANOR_STEP_PLUGIN_PATH;

TChamberModel Model(bool bent) {
  TWorkshopOptions options;
  options.thickness = 1.5;
  if (bent) options.route = {{100, 30, 0}, {200, 30, 0}, {400, 13.33, 90}, {500, 13.33, 0}, {600, 13.34, 0}};
  return BuildChamberModel(DesignFor({}), options, {false, false, true});
}

// Once per process: what a --step run pays before its first solid.
void BM_PluginLoad(benchmark::State& state) {
  const TChamberModel model = Model(false);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ChamberStep(model, kPlugin));
    const std::chrono::duration<double> first = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(first.count());
  }
}
BENCHMARK(BM_PluginLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChamberStep(benchmark::State& state) {
  const TChamberModel model = Model(state.range(0) != 0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string step = ChamberStep(model, kPlugin);
    bytes = step.size();
    benchmark::DoNotOptimize(step.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ChamberStep)->ArgName("bends5")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
