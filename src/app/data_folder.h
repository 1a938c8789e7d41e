#pragma once

#include <string>

// Whether the working folder holds any of the game's data (the models under x/, the
// sounds and the music). When it holds none, says so in one line naming the folder
// and keeps the loaders from reporting each missing file on its own; the game then
// runs without them.
bool checkDataFolder();

// The line said when the folder holds none of the game's data.
std::string missingDataMessage(const std::string& folder);
