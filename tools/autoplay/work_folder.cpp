// The play-through's own folder for the player's files: the save kept apart.
#include "work_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

WorkFolder::~WorkFolder() {
  if (!temporary_) return;
  std::error_code error;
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
  // The player's folders, as the golden runs keep them: the save lands in share/morvane2/.
  const std::string share = path_ + "/share", config = path_ + "/config";
  setenv("XDG_DATA_HOME", share.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  return true;
}
