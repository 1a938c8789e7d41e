#include "app/entry_point.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/angle_tables.h"
#include "core/keyboard_player.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "core/game_state.h"
#include "app/game_window.h"
#include "app/run_control.h"
#include "app/main_loop.h"
#include "app/model_slots.h"
#include "core/random.h"
#include "core/settings.h"
#include "app/settings_dialog.h"
#include "app/state_steps.h"
#include "dungeon/map_renderer.h"
#include "platform/bitmap_textures.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "sys/audio/audio.h"
#include "sys/audio/recording_audio.h"
#include "sys/input/input_system.h"
#include "sys/log/debug_output.h"
#include "sys/window/window_system.h"

namespace {

// The window title and class name of the game.
constexpr const char* WindowTitle = "Morvane2";

DeviceKind deviceKindFor(const CommandLine& options) {
  if (!options.headless) return DeviceKind::Window;
  return options.gl ? DeviceKind::Offscreen : DeviceKind::Null;
}

// Shutdown in the game's order: the device, the keyboard, then the sound.
void shutDown() {
  keyboard.setReadObserver(nullptr);
  releaseAllModels();
  bitmapTextures.release();
  renderDevice.release();
  keyboard.release();
  soundSystem.shutdown();
}

// The game from start-up to shutdown; `player`, when given, is at the keyboard of a
// headless run.
int runGame(int argc, const char* const* argv, KeyboardPlayer* player) {
  CommandLine options;
  std::string error;
  if (!parseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "morvane2: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(commandLineHelp(), stdout);
    return 0;
  }
  if (player != nullptr && !options.headless) {
    std::fprintf(stderr, "morvane2: a program at the keyboard plays headless runs only\n");
    return 2;
  }
  sys::enableDebugOutput(options.debug);

  RunControl control;
  if (!control.prepare(options, error)) {
    std::fprintf(stderr, "morvane2: %s\n", error.c_str());
    return 2;
  }
  control.setPlayer(player);
  // A recording's seed and settings stand in where the command line gives none; a run
  // that records draws its seed now, so that the recording can say it.
  std::optional<uint32_t> seed = options.seed ? options.seed : control.scriptSeed();
  if (!seed && !options.recordFile.empty()) seed = clockSeed();
  if (seed) seedRandom(*seed);
  const std::optional<Settings> chosen = options.settings ? options.settings : control.scriptSettings();

  // The window, hidden until the device shows it.
  std::unique_ptr<sys::WindowSystem> window =
      options.headless ? sys::createHeadlessWindowSystem() : sys::createSdlWindowSystem();
  if (window == nullptr || !window->createWindow(WindowTitle)) return 0;
  gameWindow = window.get();

  // The settings dialog's choices (headless runs take them from --settings).
  settings = chosen.value_or(Settings{});
  if (!options.headless && !chosen) showSettingsDialog();
  if (!options.recordFile.empty()) {
    if (!control.startRecording(options.recordFile, *seed, settings, error)) {
      std::fprintf(stderr, "morvane2: %s\n", error.c_str());
      return 2;
    }
    keyboard.setReadObserver([&control](const sys::KeyState& keys) { control.keysRead(keys); });
  }

  if (!renderDevice.create(*window, settings, deviceKindFor(options), options.windowed)) return 0;
  if (!keyboard.create(*window, options.headless ? sys::createScriptedInput(control.heldKeys()) : sys::createSdlInput()))
    return 0;

  checkDataFolder();
  angleTables.build();
  bitmapTextures.load(*renderDevice.device());
  mapRenderer.buildGeometry(*renderDevice.device());
  if (options.headless)
    soundSystem.start(sys::createRecordingAudio());
  else
    soundSystem.start(sys::createMixerAudio());
  soundSystem.load();
  setModelMessageBox([](const std::string& caption, const std::string& text) {
    if (gameWindow != nullptr) gameWindow->messageBox(caption, text);
  });
  loadSharedModels(*renderDevice.device());

  if (options.floor) practiceFloor = *options.floor;
  gameState = options.floor ? NewGame : LoadOpening;
  int exitCode = runMainLoop(*window, control);

  shutDown();
  gameWindow = nullptr;
  return exitCode;
}

}  // namespace

int gameMain(int argc, char** argv) { return runGame(argc, argv, nullptr); }

int playGame(const std::vector<std::string>& arguments, KeyboardPlayer& player) {
  std::vector<const char*> argv{"morvane2"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return runGame(static_cast<int>(argv.size()), argv.data(), &player);
}
