// Full screen on the desktop: through the window manager, or by hand on a display without one.
#include "sys/window/desktop_full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace sys {
namespace {

// The window's size before it went full screen by hand (the game has one window).
SDL_Rect windowedRect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};  // windows come back centred

}  // namespace

bool hasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  // Xlib as SDL's X11 driver has it loaded already, borrowed for three calls.
  void* xlib = SDL_LoadObject("libX11.so.6");
  // Without Xlib the question cannot be asked, and true leaves the work to SDL's usual path.
  if (xlib == nullptr) return true;
  auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto getProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
  auto xfree = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(xlib, "XFree"));
  // Stays true when one of the three functions is not found.
  bool named = true;
  if (internAtom != nullptr && getProperty != nullptr && xfree != nullptr) {
    Display* display = info.info.x11.display;
    // True asks only for an atom that already exists. None means that no program on this display
    // has ever used the name, so there is no property to read and the query is skipped.
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const int status = check == None ? BadAtom
                                     : getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                                   &type, &format, &count, &after, &value);
    // Success alone is not enough: for a property that is not there the call also succeeds, with
    // type None and count 0.
    named = status == Success && type == XA_WINDOW && count == 1;
    // Xlib allocated the value, so Xlib must free it, and before the library is let go below.
    if (value != nullptr) xfree(value);
  }
  SDL_UnloadObject(xlib);
  return named;
}

void setDesktopFullScreen(SDL_Window* window, bool full, int width, int height) {
  if (window == nullptr) return;
  const bool sized = width > 0 && height > 0;
  if (hasWindowManager(window)) {
    // SDL keeps the windowed size for when full screen ends.
    if (full && sized && !isDesktopFullScreen(window)) SDL_SetWindowSize(window, width, height);
    SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The size is set after full screen has ended, so that it reaches the window itself, and the
    // centring comes last because it depends on the size.
    if (!full && sized) SDL_SetWindowSize(window, width, height);
    if (!full) SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  // SDL's own full screen has to end first: while it lasts, SDL leaves the border alone and only
  // notes down a new size or position.
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window, 0);
  if (full) {
    SDL_Rect bounds;
    const int index = SDL_GetWindowDisplayIndex(window);
    // An unknown display counts as the first one. On failure nothing has been remembered or
    // resized yet.
    if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) return;
    // A given size is only remembered here, for the way back. Without one the current size is
    // kept, unless the window already covers the display: a second call on a 1920 x 1080 display
    // would otherwise store 1920 x 1080 as the windowed size.
    if (sized)
      windowedRect = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    else if (!isDesktopFullScreen(window))
      SDL_GetWindowSize(window, &windowedRect.w, &windowedRect.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
  } else {
    if (sized) windowedRect = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    SDL_SetWindowBordered(window, SDL_TRUE);
    // The remembered size starts as 0 x 0, so a window that never went full screen by hand keeps
    // the size it has.
    if (windowedRect.w > 0 && windowedRect.h > 0) SDL_SetWindowSize(window, windowedRect.w, windowedRect.h);
    SDL_SetWindowPosition(window, windowedRect.x, windowedRect.y);
  }
}

bool isDesktopFullScreen(SDL_Window* window) {
  if (window == nullptr) return false;
  const Uint32 flags = SDL_GetWindowFlags(window);
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the whole mask is
  // compared; a test for non-zero would also accept full screen with a changed display mode.
  if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return true;
  SDL_Rect bounds;
  const int index = SDL_GetWindowDisplayIndex(window);
  // The way by hand leaves no full-screen flag, so it is known by a missing border together with
  // the exact place and size of the display.
  if ((flags & SDL_WINDOW_BORDERLESS) == 0 || SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) return false;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  return x == bounds.x && y == bounds.y && w == bounds.w && h == bounds.h;
}

}  // namespace sys
