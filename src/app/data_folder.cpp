// The game's data folder: found beside the program, or named with --data.
#include "app/data_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/sound_system.h"

namespace fs = std::filesystem;

// The paths are joined and tidied as text, without touching the disk: a program folder of
// /opt/m/bin gives /opt/m/bin/data and /opt/m/share/morvane2. An unknown program folder gives an
// empty list, which missingDataMessage words as "nowhere".
std::vector<std::string> dataFolderCandidates(const std::string& requested, const std::string& programFolder) {
  if (!requested.empty()) return {requested};
  if (programFolder.empty()) return {};
  const fs::path program(programFolder);
  return {(program / "data").lexically_normal().string(),
          (program / ".." / "share" / "morvane2").lexically_normal().string()};
}

bool holdsGameData(const std::string& folder) {
  // The overload that takes an error code keeps exists from throwing; a path that cannot be
  // examined counts as absent.
  std::error_code error;
  const fs::path base(folder);
  if (fs::exists(base / "x" / "hero.x", error)) return true;
  // One sound file is enough, so a folder with only part of the data is still accepted.
  for (const char* file : soundFiles)
    if (fs::exists(base / file, error)) return true;
  return false;
}

std::string missingDataMessage(const std::vector<std::string>& looked) {
  std::string places;
  for (const std::string& folder : looked) places += (places.empty() ? "" : ", ") + folder;
  if (places.empty()) places = "nowhere (the program's own folder is unknown)";
  return "Morvane2: the game's data (models under x/, sounds, music) is not in " + places +
         ". Build it with scripts/run, or name its folder with --data DIR.";
}

bool enterDataFolder(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    std::error_code error;
    if (!holdsGameData(folder)) continue;
    fs::current_path(folder, error);
    if (!error) return true;
    std::fprintf(stderr, "Morvane2: cannot work in the data folder %s: %s\n", folder.c_str(), error.message().c_str());
    // A folder that has the data but cannot be entered ends the search with its own message; later
    // candidates are not tried.
    return false;
  }
  std::fprintf(stderr, "%s\n", missingDataMessage(candidates).c_str());
  return false;
}
