// A sweep as the workshop's Explore tab runs it: every design's Calculate,
// its CSV line, its row of the table and the plot's columns, then the PNG
// drawn; against the sweep loop alone with the Calculate and the CSV line,
// as zelvanor-cli --sweep runs it. Run by hand.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>

#include "cli/design_line.h"
#include "cli/sweep_designs.h"
#include "workshop/explore_sweep.h"

using namespace zelvanor;

namespace {

// ford from 3000 by 1/min steps: range(0) designs.
TExploreAsk Ask(long long designs) {
  TExploreAsk ask;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    ask.inputs[i] = QString::fromUtf8(kInputFields[i].default_text.data(), static_cast<qsizetype>(kInputFields[i].default_text.size())).replace(',', '.');
  }
  ask.axes = {{"ford", "3000", QString::number(3000 + designs - 1), "1"}};
  ask.values = {"el", "er"};
  return ask;
}

void BM_ExploreSweep(benchmark::State& run) {
  const TExploreAsk ask = Ask(run.range(0));
  for (auto _ : run) {
    const TExploreSweep sweep = RunExploreSweep(ask, QStringLiteral("explore.png"));
    benchmark::DoNotOptimize(sweep.rows.data());
  }
  run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_ExploreSweep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExploreFigure(benchmark::State& run) {
  const TExploreSweep sweep = RunExploreSweep(Ask(run.range(0)), QStringLiteral("explore.png"));
  for (auto _ : run) benchmark::DoNotOptimize(ExploreFigureBytes(sweep, QStringLiteral("explore.png")).size());
}
BENCHMARK(BM_ExploreFigure)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CommandLineSweepLoop(benchmark::State& run) {
  const TExploreSweep command = ExploreCommand(Ask(run.range(0)));
  for (auto _ : run) {
    std::string out;
    long long line = 0;
    SweepDesigns(
        command.command, nullptr,
        [&](TSweptDesign& point) { return AppendDesignLine(out, point.design, ++line, false, U'.'); },
        [] { return true; });
    benchmark::DoNotOptimize(out.data());
  }
  run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_CommandLineSweepLoop)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The plot is drawn with Qt's fonts, which need the GUI application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
