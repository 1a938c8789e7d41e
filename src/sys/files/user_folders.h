#pragma once

#include <string>

namespace sys {

// The folders a player's own files live in, each ending in '/' and made when missing;
// an empty string when there is none (no home folder, or it cannot be made).
//   the data folder:   saves and screenshots, $XDG_DATA_HOME/morvane2/ (~/.local/share/morvane2/)
//   the config folder: settings and key bindings, $XDG_CONFIG_HOME/morvane2/ (~/.config/morvane2/)
std::string playerDataFolder();
std::string playerConfigFolder();

// The folder the running program was started from, ending in '/'; empty when unknown.
std::string programFolder();

}  // namespace sys
