#pragma once

#include <string>

// The folder the game plays in: the game's data linked in, and the save file the game
// writes there. A folder of its own unless one is named, removed again at the end, so
// that a play-through never touches a player's save.
class WorkFolder {
 public:
  ~WorkFolder();
  // Makes the folder (a fresh one when `named` is empty), links the data folder's files
  // into it and makes it the working folder. False with `error` set when it cannot.
  bool enter(const std::string& named, std::string& error);

 private:
  std::string path_;
  bool temporary_ = false;
};
