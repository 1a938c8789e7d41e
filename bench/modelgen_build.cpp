// How long the generator takes to build every model of the game in memory (shapes,
// painted textures, keys and the text of the X file), one model after another.
#include <benchmark/benchmark.h>

#include "build_model.h"
#include "catalog.h"
#include "xwriter.h"

static void BuildEveryModel(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& entry : modelgen::catalog()) {
      modelgen::BuiltModel model = modelgen::buildModel(entry.make());
      std::string text = modelgen::writeXFile(model);
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.counters["models"] = static_cast<double>(modelgen::catalog().size());
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BuildEveryModel)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BuildOneModel(benchmark::State& state) {
  const auto& entry = modelgen::catalog()[static_cast<size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(modelgen::buildModel(entry.make()).frames.size());
  state.SetLabel(entry.stem);
}
BENCHMARK(BuildOneModel)->DenseRange(0, 23)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
