#pragma once

// Inside the stand-in layer only: the SDL window, for the OpenGL device and the
// settings dialog.
struct SDL_Window;

namespace sys {

class WindowSystem;

// The SDL window of a window system made by createSdlWindowSystem, or nullptr.
SDL_Window* sdlWindowOf(WindowSystem& windows);

}  // namespace sys
