// The play-through's working folder: the data linked in, the save file kept apart.
#include "work_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

WorkFolder::~WorkFolder() {
  if (!temporary_) return;
  std::error_code error;
  fs::current_path(fs::temp_directory_path(error), error);
  fs::remove_all(path_, error);
}

bool WorkFolder::enter(const std::string& named, std::string& error) {
  std::error_code failure;
  if (named.empty()) {
    std::string pattern = (fs::temp_directory_path(failure) / "autoplay.XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      error = "cannot make a work folder in " + fs::temp_directory_path(failure).string();
      return false;
    }
    path_ = buffer.data();
    temporary_ = true;
  } else {
    path_ = fs::absolute(named, failure).string();
    fs::create_directories(path_, failure);
    if (failure) {
      error = "cannot make the work folder '" + named + "'";
      return false;
    }
  }
  // The game's models, sounds and music, from the build's data folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(MORVANE2_DATA_DIR, failure)) {
    const fs::path name = entry.path().filename();
    if (name == "fprintf.txt" || name.string().rfind("fprintf.txt", 0) == 0) continue;
    const fs::path link = fs::path(path_) / name;
    std::error_code exists;
    if (fs::exists(fs::symlink_status(link, exists))) continue;
    fs::create_symlink(entry.path(), link, failure);
  }
  fs::current_path(path_, failure);
  if (failure) {
    error = "cannot work in '" + path_ + "'";
    return false;
  }
  // Where a save kept in the player's data folder would go: here too.
  setenv("XDG_DATA_HOME", path_.c_str(), 1);
  return true;
}
