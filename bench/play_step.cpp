// State steps per second of Play, headless on the null device, with the floor's
// monsters about: floors 1 and 25 once all ten slots have filled, floor 50 with its
// dog (the boss waits behind the first door). The game runs as its headless self: two
// runs of one seed, the longer one's extra steps timed against the shorter one's, so
// start-up and the floor's filling up are left out. One step is one frame at 60 a
// second: "realtime" says how many times faster than the game plays.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* Game = MORVANE2_BINARY_DIR "/morvane2";
constexpr const char* DataFolder = MORVANE2_BINARY_DIR "/data";
constexpr int WarmUp = 6000;   // steps until the floor has filled
constexpr int Timed = 120000;  // steps timed after that

// The seconds a headless run of `frames` steps on `floor` takes; negative if it fails.
double run(int floor, int frames, const std::string& extra = "") {
  const std::string command = std::string("cd '") + DataFolder + "' && '" + Game + "' --headless --floor " +
                              std::to_string(floor) + " --seed 1 --frames " + std::to_string(frames) + extra +
                              " > /dev/null 2>&1";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return status == 0 ? took.count() : -1.0;
}

// How many monster slots are occupied after the warm-up, read from a trace of it.
int monstersAfterWarmUp(int floor) {
  const std::string trace = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/play_step.jsonl";
  if (run(floor, WarmUp, " --trace '" + trace + "'") < 0) return -1;
  std::ifstream in(trace);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  std::remove(trace.c_str());
  const size_t enemies = last.find("\"enemies\":[");
  if (enemies == std::string::npos) return -1;
  int occupied = 0;
  size_t at = enemies;
  for (int slot = 0; slot < 10; ++slot) {
    at = last.find("{\"facing\":", at);
    if (at == std::string::npos) break;
    at += 10;
    occupied += last[at] != '0';
  }
  return occupied;
}

void BM_PlayStep(benchmark::State& state) {
  const int floor = static_cast<int>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    const double shortRun = run(floor, WarmUp);
    const double longRun = run(floor, WarmUp + Timed);
    if (shortRun < 0 || longRun < 0) {
      state.SkipWithError("the game did not run");
      return;
    }
    seconds = longRun - shortRun;
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * Timed);
  state.counters["realtime"] = Timed / seconds / 60.0;
  state.counters["monsters"] = monstersAfterWarmUp(floor);
}

BENCHMARK(BM_PlayStep)->Arg(1)->Arg(25)->Arg(50)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
