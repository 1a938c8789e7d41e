// State steps per second of Play on the null device with ten monsters on the floor
// (floors 1, 25 and 50): the whole update list and draw list of a play frame, the
// monsters' models posed and drawn, as a headless run steps it. One step is one frame
// at 60 a second, so "realtime" is how many times faster than the game runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/game_window.h"
#include "app/model_slots.h"
#include "app/state_steps.h"
#include "core/angle_tables.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/settings.h"
#include "dungeon/map_renderer.h"
#include "enemies/enemy_manager.h"
#include "platform/bitmap_textures.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"
#include "sys/audio/recording_audio.h"
#include "sys/input/input_system.h"
#include "sys/window/window_system.h"

namespace {

// The game's services as a headless run has them, in the game's data folder.
struct HeadlessGame {
  HeadlessGame() {
    std::filesystem::current_path(MORVANE2_BINARY_DIR "/data");
    window = sys::createHeadlessWindowSystem();
    window->createWindow("Morvane2");
    gameWindow = window.get();
    renderDevice.create(*window, Settings{}, DeviceKind::Null);
    keyboard.create(*window, sys::createScriptedInput(keys));
    angleTables.build();
    bitmapTextures.load(*renderDevice.device());
    mapRenderer.buildGeometry(*renderDevice.device());
    soundSystem.start(sys::createRecordingAudio());
    soundSystem.load();
    loadSharedModels(*renderDevice.device());
  }
  ~HeadlessGame() {
    releaseAllModels();
    bitmapTextures.release();
    renderDevice.release();
    keyboard.release();
    soundSystem.shutdown();
    gameWindow = nullptr;
  }
  std::unique_ptr<sys::WindowSystem> window;
  sys::KeyState keys{};
};

// Ten monsters in the rooms around the hero (all of them inside the drawing window),
// already past their appearing.
void fillFloor() {
  EnemyManager& m = enemyManager;
  const int heroX = player.posX / CellSize, heroZ = -player.posZ / CellSize;
  for (int i = 0; i < EnemySlots; ++i) {
    const int x = std::clamp(heroX + i % 5 - 2, 1, RoomColumns), z = std::clamp(heroZ + i / 5 - 1, 1, RoomRows);
    m.facing[i] = static_cast<Facing>(i % 4 + 1);
    m.posX[i] = CellSize * x;
    m.posZ[i] = -CellSize * z;
    m.posY[i] = 100;
    m.state[i] = EnemyState::Walk;
    m.opacity[i] = 1000;
    m.hp[i] = 1000000;  // nobody falls during the run
  }
}

void BM_PlayStep(benchmark::State& state) {
  static HeadlessGame game;
  const int32_t floor = static_cast<int32_t>(state.range(0));
  seedRandom(1);
  practiceFloor = floor;
  gameState = NewGame;
  for (int n = 0; n < 3; ++n) runStateStep();
  if (gameState != Play) {
    state.SkipWithError("the floor did not start");
    return;
  }
  fillFloor();
  player.hp = 1000000;  // the hero stands the monsters' blows for the whole run
  for (auto _ : state) runStateStep();
  state.SetItemsProcessed(state.iterations());
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
  int present = 0;
  for (int i = 0; i < EnemySlots; ++i) present += enemyManager.occupied(i);
  state.counters["monsters"] = present;
}

BENCHMARK(BM_PlayStep)->Arg(1)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
