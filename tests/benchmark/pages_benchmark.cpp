// Laying out the PDF's pages from a built model, as every PDF, print and
// Pages tab does: each part's pattern turned and tiled, its labels and the
// notes to its neighbours placed clear of its lines. Run offscreen:
// QT_QPA_PLATFORM=offscreen build/bin/pages_benchmark

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "drawing/pdf_book.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

void PlanTheBook(benchmark::State& state, TRoute route) {
  TWorkshopOptions options;
  options.route = std::move(route);
  const TChamberModel model = BuildChamberModel(DesignFor({}), options);
  for (auto _ : state) benchmark::DoNotOptimize(PlanBook(model, TPaper::A4).pages.size());
}

BENCHMARK_CAPTURE(PlanTheBook, default_design, TRoute{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanTheBook, five_bends,
                  TRoute{{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
