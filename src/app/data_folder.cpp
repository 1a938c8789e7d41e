// The game's data folder: one clear line when it holds none of the game's files.
#include "app/data_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "models/model.h"
#include "platform/sound_system.h"
#include "sys/audio/segment_file.h"

namespace {

bool anyDataFile() {
  std::error_code error;
  if (std::filesystem::exists("x/hero.x", error)) return true;
  for (const char* file : soundFiles)
    if (std::filesystem::exists(file, error)) return true;
  return false;
}

}  // namespace

std::string missingDataMessage(const std::string& folder) {
  return "Morvane2: no game data in " + folder +
         " (no models under x/, no sounds, no music); the game runs without them. "
         "Start it with scripts/run, or from the data folder of a build (build/data).";
}

bool checkDataFolder() {
  if (anyDataFile()) return true;
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  std::fprintf(stderr, "%s\n", missingDataMessage(folder.empty() ? "the working folder" : folder).c_str());
  sys::reportMissingSoundFiles(false);
  setModelReport([](const ModelMessage& message) {
    if (message.kind != ModelMessage::Kind::File) std::fprintf(stderr, "%s\n", message.text.c_str());
  });
  return false;
}
