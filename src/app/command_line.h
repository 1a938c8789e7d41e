#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"

// A back-buffer picture to write after a given state step.
struct ScreenshotRequest {
  uint64_t step = 0;
  std::string path;
};

// What the command line asks of this run.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool gl = false;  // headless runs render with OpenGL into an off-screen buffer
  bool version = false;
  bool windowed = false;    // a window instead of full screen
  bool fullscreen = false;  // full screen, the game's own way (the default)
  bool debug = false;       // the model loader's log on standard error
  bool timing = false;      // how long the frames took and the pace kept, on standard error at the end
  std::optional<uint64_t> frames;
  std::optional<uint32_t> seed;
  std::optional<Settings> settings;  // the settings dialog's choices, without the dialog
  std::optional<int32_t> floor;      // start a new game on this floor
  bool ending = false;               // start with the ending
  std::string dataFolder;            // --data: the folder of the game's models, sounds and music
  std::string inputFile;
  std::string traceFile;
  std::string recordFile;
  std::vector<ScreenshotRequest> screenshots;
};

// Reads "F,R,S" (each 0 or 1) into `out`; false for anything else.
bool parseSettings(std::string_view text, Settings& out);

// Reads argv into `out`; false with `error` set for anything it does not understand.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);

// The text --help prints.
const char* commandLineHelp();
