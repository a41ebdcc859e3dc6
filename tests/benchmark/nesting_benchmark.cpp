// The nesting's time on one core: the default design's parts, which must
// take at most a second, and 50 parts, at most ten; 50 parts of open arcs
// and plates, the no-fit polygons' hardest, bounded by the time option.

#include <benchmark/benchmark.h>

#include "parts/chamber_parts.h"
#include "parts/nesting.h"
#include "tests/benchmark/nesting_cases.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

void Nest(benchmark::State& run, const std::vector<TFlatPart>& parts, TFlatSize stock) {
  std::size_t sheets = 0;
  for (auto _ : run) {
    sheets = NestParts(parts, stock, kNestingGap).size();
    benchmark::DoNotOptimize(sheets);
  }
  run.counters["parts"] = static_cast<double>(parts.size());
  run.counters["sheets"] = static_cast<double>(sheets);
}

void BM_NestDefaultDesign(benchmark::State& run) {
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.thickness = 1.5;
  options.seam = 5;
  Nest(run, ChamberParts(state, options), {1250, 625});
}
BENCHMARK(BM_NestDefaultDesign)->Unit(benchmark::kMillisecond);

void BM_Nest50Parts(benchmark::State& run) { Nest(run, ManyParts(50), {1250, 2500}); }
BENCHMARK(BM_Nest50Parts)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Nest50ArcsAndPlates(benchmark::State& run) { Nest(run, ArcsAndPlates(50), {1250, 2500}); }
BENCHMARK(BM_Nest50ArcsAndPlates)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
