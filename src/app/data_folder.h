#pragma once

#include <string>
#include <vector>

// The game's data (the models under x/, the sounds, the music) is made by the build into
// build/data and installed into share/morvane2; the game reads it from its working folder,
// so start-up finds the folder and works there, wherever the player started it from.

// The folders to look in, in order: `requested` alone when given (--data DIR), otherwise
// data/ beside the program (a build) and ../share/morvane2 from it (an install).
std::vector<std::string> dataFolderCandidates(const std::string& requested, const std::string& programFolder);

// Whether `folder` holds any of the game's data files.
bool holdsGameData(const std::string& folder);

// Makes the first candidate that holds game data the working folder. False, after one
// line naming every place it looked, when none does: the game cannot be played then.
bool enterDataFolder(const std::vector<std::string>& candidates);

// The line said when no candidate holds the game's data.
std::string missingDataMessage(const std::vector<std::string>& looked);
