// The player's own files: the save, the screenshots, the settings and key bindings.
#include "app/player_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

PlayerFiles playerFiles;

bool moveWithoutOverwriting(const std::string& from, const std::string& to) {
  std::error_code error;
  if (fs::exists(to, error) || !fs::is_regular_file(from, error)) return false;
  // A hard link never replaces an existing file; across file systems a copy does the same.
  fs::create_hard_link(from, to, error);
  if (error) {
    error.clear();
    if (!fs::copy_file(from, to, fs::copy_options::none, error) || error) return false;
  }
  fs::remove(from, error);
  return true;
}

void setUpPlayerFiles(const std::string& dataFolder, const std::string& configFolder,
                      const std::vector<std::string>& oldFolders) {
  const std::string name = fs::path(playerFiles.saveFile).filename().string();
  playerFiles.configFolder = configFolder;
  if (dataFolder.empty()) {
    std::error_code error;
    std::fprintf(stderr, "Morvane2: there is no folder for your saves (is HOME set?); the game saves in %s\n",
                 fs::current_path(error).string().c_str());
    return;
  }
  playerFiles.saveFile = dataFolder + name;
  playerFiles.screenshotFolder = dataFolder;

  std::error_code error;
  for (const std::string& folder : oldFolders) {
    const std::string old = (fs::path(folder) / name).string();
    if (!fs::is_regular_file(old, error) || fs::equivalent(old, playerFiles.saveFile, error)) continue;
    if (fs::exists(playerFiles.saveFile, error)) {
      std::fprintf(stderr, "Morvane2: an older saved game %s was left where it is: %s already holds your save\n",
                   old.c_str(), playerFiles.saveFile.c_str());
    } else if (moveWithoutOverwriting(old, playerFiles.saveFile)) {
      std::fprintf(stderr, "Morvane2: your saved game %s was moved to %s\n", old.c_str(), playerFiles.saveFile.c_str());
    } else {
      // Keep playing from where it is rather than lose sight of it.
      std::fprintf(stderr, "Morvane2: your saved game %s could not be moved to %s; the game keeps it where it is\n",
                   old.c_str(), playerFiles.saveFile.c_str());
      playerFiles.saveFile = fs::absolute(old, error).string();
    }
  }
}
