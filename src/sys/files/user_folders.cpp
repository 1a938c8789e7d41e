// Where the player's saves, screenshots and settings live, and where the program sits.
#include "sys/files/user_folders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sys {
namespace {

constexpr const char* GameFolder = "morvane2";

// Takes an SDL-allocated path.
std::string owned(char* path) {
  std::string text = path != nullptr ? path : "";
  SDL_free(path);
  return text;
}

}  // namespace

std::string playerDataFolder() {
  // An empty or relative XDG_DATA_HOME is to be ignored; SDL would build a path on it.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] != '/') ::unsetenv("XDG_DATA_HOME");
  return owned(SDL_GetPrefPath("", GameFolder));
}

std::string playerConfigFolder() {
  // A relative XDG_CONFIG_HOME is to be ignored, as for the data folder.
  std::filesystem::path base;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (config != nullptr && config[0] == '/')
    base = config;
  else if (home != nullptr && home[0] == '/')
    base = std::filesystem::path(home) / ".config";
  else
    return "";
  std::filesystem::path folder = base / GameFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return "";
  return folder.string() + "/";
}

std::string programFolder() { return owned(SDL_GetBasePath()); }

}  // namespace sys
