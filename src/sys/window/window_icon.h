#pragma once

#include <string>

struct SDL_Window;

namespace sys {

// The icon a desktop shows for the game's window (its task bar, its title bar), the same
// picture as its menu entry's, read from the data folder. Without the file the window
// keeps the desktop's own icon.
constexpr const char* WindowIconFile = "icons/morvane2-64.png";
void setWindowIcon(SDL_Window* window, const std::string& path);

}  // namespace sys
