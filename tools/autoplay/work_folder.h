#pragma once

#include <string>

// Where the play-through keeps the player's files the game writes (the save, in the
// player's data folder): a folder of its own unless one is named, removed again at the
// end, so that a play-through never touches a player's save. The game's data is read
// from the build's data folder (`dataFolder`).
class WorkFolder {
 public:
  ~WorkFolder();
  // Makes the folder (a fresh one when `named` is empty) and points the player's data
  // and config folders into it. False with `error` set when it cannot.
  bool enter(const std::string& named, std::string& error);

  static const char* dataFolder() { return MORVANE2_DATA_DIR; }

 private:
  std::string path_;
  bool temporary_ = false;
};
