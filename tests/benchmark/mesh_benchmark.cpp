// The chamber's mesh from a model built once: the STL that --mesh writes and
// the 3-D view's mesh, for the default design straight and on the five-bend
// route, with the triangles and bytes each comes to.

#include <benchmark/benchmark.h>

#include "parts/chamber_model.h"
#include "parts/route_outputs.h"
#include "parts/view_mesh.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

TChamberModel Model(TRoute route) {
  TWorkshopOptions options;
  options.thickness = 1.5;
  options.route = std::move(route);
  TModelContents contents;
  contents.flat_parts = false;
  contents.nesting = false;
  contents.straight_pie_chamber = true;
  return BuildChamberModel(DesignFor({}), options, contents);
}

const TRoute kFiveBends = {{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}};

void Stl(benchmark::State& run, const TChamberModel& model) {
  std::size_t bytes = 0;
  for (auto _ : run) {
    const std::string stl = MeshStl(model);
    bytes = stl.size();
    benchmark::DoNotOptimize(stl.data());
  }
  run.counters["bytes"] = static_cast<double>(bytes);
  run.counters["triangles"] = static_cast<double>((bytes - 84) / 50);
}

void View(benchmark::State& run, const TChamberModel& model) {
  std::size_t triangles = 0;
  for (auto _ : run) {
    const TViewMesh mesh = ViewMesh(model);
    triangles = mesh.indices.size() / 3;
    benchmark::DoNotOptimize(mesh.positions.data());
  }
  run.counters["triangles"] = static_cast<double>(triangles);
}

void BM_MeshStlStraight(benchmark::State& run) { Stl(run, Model({})); }
BENCHMARK(BM_MeshStlStraight)->Unit(benchmark::kMillisecond);

void BM_MeshStlFiveBends(benchmark::State& run) { Stl(run, Model(kFiveBends)); }
BENCHMARK(BM_MeshStlFiveBends)->Unit(benchmark::kMillisecond);

void BM_ViewMeshStraight(benchmark::State& run) { View(run, Model({})); }
BENCHMARK(BM_ViewMeshStraight)->Unit(benchmark::kMillisecond);

void BM_ViewMeshFiveBends(benchmark::State& run) { View(run, Model(kFiveBends)); }
BENCHMARK(BM_ViewMeshFiveBends)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
