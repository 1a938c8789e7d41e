#pragma once

// Inside the stand-in layer only: full screen on the desktop for the game's SDL window,
// with or without a window manager.
struct SDL_Window;

namespace sys {

// Whether the window's display has a window manager. On X11 that is one that names
// itself on the root window (_NET_SUPPORTING_WM_CHECK); elsewhere there always is one.
bool hasWindowManager(SDL_Window* window);

// Covers the whole display the window is on, in the display's own mode, or makes it a
// window again, centred. `width` x `height`, when given, is the window's size: at once
// when leaving full screen, on leaving it later when entering; without them a window
// comes back at the size it had. With a window manager SDL asks it; without one nobody
// would answer (the window would keep its size and the picture be cropped, after SDL
// had waited for a reply), so the window itself is made borderless and laid over the
// display.
void setDesktopFullScreen(SDL_Window* window, bool full, int width = 0, int height = 0);

// Whether the window covers its display as setDesktopFullScreen(window, true) left it.
bool isDesktopFullScreen(SDL_Window* window);

}  // namespace sys
