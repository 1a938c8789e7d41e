#include "app/entry_point.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/exit_codes.h"
#include "app/game_window.h"
#include "app/main_loop.h"
#include "app/model_slots.h"
#include "app/player_files.h"
#include "app/run_control.h"
#include "app/settings_dialog.h"
#include "app/settings_file.h"
#include "app/state_steps.h"
#include "app/version.h"
#include "core/angle_tables.h"
#include "core/game_state.h"
#include "core/keyboard_player.h"
#include "core/random.h"
#include "core/settings.h"
#include "dungeon/map_renderer.h"
#include "platform/bitmap_textures.h"
#include "platform/key_bindings.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "sys/audio/audio.h"
#include "sys/audio/recording_audio.h"
#include "sys/files/user_folders.h"
#include "sys/input/input_system.h"
#include "sys/log/debug_output.h"
#include "sys/window/window_system.h"

namespace {

// The window title and class name of the game.
constexpr const char* WindowTitle = "Morvane2";

// --gl counts only in a headless run; otherwise the device draws to the window.
DeviceKind deviceKindFor(const CommandLine& options) {
  if (!options.headless) return DeviceKind::Window;
  return options.gl ? DeviceKind::Offscreen : DeviceKind::Null;
}

// The files the command line names are the player's, from where the game was started;
// the game itself then works in its data folder.
void anchorPaths(CommandLine& options) {
  std::error_code error;
  auto anchor = [&](std::string& path) {
    if (!path.empty()) path = std::filesystem::absolute(path, error).string();
  };
  anchor(options.inputFile);
  anchor(options.traceFile);
  anchor(options.recordFile);
  for (ScreenshotRequest& shot : options.screenshots) anchor(shot.path);
}

// The settings dialog's choices: given (on the command line or by a recording), or asked
// in the dialog, which starts with the last ones and keeps the new ones. Headless runs
// never ask and never keep.
void chooseSettings(const std::optional<Settings>& given, bool headless) {
  settings = Settings{};
  if (given) {
    settings = *given;
    return;
  }
  if (headless) return;
  const std::string kept = playerFiles.configFolder.empty() ? "" : playerFiles.configFolder + SettingsFileName;
  if (!kept.empty()) readSettingsFile(kept, settings);
  showSettingsDialog();
  if (!kept.empty()) writeSettingsFile(kept, settings);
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
    return ExitBadCommandLine;
  }
  if (options.help) {
    std::fputs(commandLineHelp(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("Morvane2 %s\n", GameVersion);
    return 0;
  }
  if (player != nullptr && !options.headless) {
    std::fprintf(stderr, "morvane2: a program at the keyboard plays headless runs only\n");
    return ExitBadCommandLine;
  }
  sys::enableDebugOutput(options.debug);

  anchorPaths(options);
  std::error_code noFolder;
  const std::string startFolder = std::filesystem::current_path(noFolder).string();
  if (!enterDataFolder(dataFolderCandidates(options.dataFolder, sys::programFolder()))) return ExitNoGameData;
  setUpPlayerFiles(sys::playerDataFolder(), sys::playerConfigFolder(),
                   {startFolder, std::filesystem::current_path(noFolder).string()});

  RunControl control;
  if (!control.prepare(options, error)) {
    std::fprintf(stderr, "morvane2: %s\n", error.c_str());
    return ExitBadCommandLine;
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
  if (window == nullptr || !window->createWindow(WindowTitle)) return ExitNoWindow;
  gameWindow = window.get();

  chooseSettings(chosen, options.headless);
  if (!options.headless && !playerFiles.configFolder.empty())
    loadKeyBindings(playerFiles.configFolder + KeyBindingsFileName);
  if (!options.recordFile.empty()) {
    if (!control.startRecording(options.recordFile, *seed, settings, error)) {
      std::fprintf(stderr, "morvane2: %s\n", error.c_str());
      gameWindow = nullptr;
      return ExitBadCommandLine;
    }
    keyboard.setReadObserver([&control](const sys::KeyState& keys) { control.keysRead(keys); });
  }

  // A start-up failure has shown its message; it ends the run with its own code, after
  // letting go of what was made (before the window it belongs to goes).
  auto fail = [](ExitCode code) {
    shutDown();
    gameWindow = nullptr;
    return code;
  };
  if (!renderDevice.create(*window, settings, deviceKindFor(options), options.windowed))
    return fail(ExitNoRenderDevice);
  if (!keyboard.create(*window,
                       options.headless ? sys::createScriptedInput(control.heldKeys()) : sys::createSdlInput()))
    return fail(ExitNoKeyboard);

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
  if (options.ending) gameState = LoadEnding;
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
