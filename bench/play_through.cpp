// The whole game played through, headless, by build/tools/autoplay: from the title to
// the ending, all fifty floors, for seeds 1, 2 and 3. Reports the seconds the play-through
// takes (the aim: under a minute of one core) and the state steps a second; one step is
// one frame at 60 a second, so "realtime" says how many times faster than the game plays.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* Autoplay = MORVANE2_BINARY_DIR "/tools/autoplay";

// The steps of a play-through to the ending and the seconds it took; steps 0 when it fell short.
struct PlayThrough {
  long long steps = 0;
  double seconds = 0;
};

PlayThrough play(int seed) {
  const std::string report = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/play_through." +
                             std::to_string(seed) + ".txt";
  const std::string command =
      std::string("'") + Autoplay + "' --seed " + std::to_string(seed) + " > '" + report + "' 2>/dev/null";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  PlayThrough result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::ifstream in(report);
  std::string line;
  while (std::getline(in, line))
    if (status == 0 && std::sscanf(line.c_str(), "ending reached at step %lld", &result.steps) == 1) ++result.steps;
  std::remove(report.c_str());
  return result;
}

void BM_PlayThrough(benchmark::State& state) {
  const int seed = static_cast<int>(state.range(0));
  PlayThrough run;
  for (auto _ : state) {
    run = play(seed);
    if (run.steps == 0) {
      state.SkipWithError("the play-through did not reach the ending");
      return;
    }
    state.SetIterationTime(run.seconds);
  }
  state.counters["steps"] = static_cast<double>(run.steps);
  state.counters["steps_per_second"] = static_cast<double>(run.steps) / run.seconds;
  state.counters["seconds"] = run.seconds;
  state.counters["realtime"] = static_cast<double>(run.steps) / 60.0 / run.seconds;
}
BENCHMARK(BM_PlayThrough)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
