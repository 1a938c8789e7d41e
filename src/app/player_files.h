#pragma once

#include <string>
#include <vector>

// Where this player's own files go. Start-up points them at the player's folders; until
// then (and in tests) they name the working folder, as the game always did.
struct PlayerFiles {
  std::string saveFile = "fprintf.txt";  // the one save slot (its name never changes)
  std::string screenshotFolder;          // F12 pictures; empty: the working folder
  std::string configFolder;              // settings and key bindings; empty: none kept
};

extern PlayerFiles playerFiles;

// Points playerFiles at the player's data and config folders. A save that an earlier
// version left in one of `oldFolders` (it saved in its working folder) is moved to the
// data folder once, with one line saying so; an existing save is never overwritten.
// Without a data folder the game keeps saving in the working folder, and says so.
void setUpPlayerFiles(const std::string& dataFolder, const std::string& configFolder,
                      const std::vector<std::string>& oldFolders);

// Moves the file `from` to `to` unless `to` exists; true when it was moved.
bool moveWithoutOverwriting(const std::string& from, const std::string& to);
