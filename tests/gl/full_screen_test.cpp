// Full screen on a display with no window manager (the X server of the tests has none):
// the window covers the display, and Alt+Enter's way back gives a window of the back
// buffer's size again.
#include <SDL.h>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "platform/render_device.h"
#include "sys/window/desktop_full_screen.h"
#include "sys/window/sdl_window_system.h"
#include "sys/window/window_system.h"

// Last: Xlib's macros (None, Always) would clash with the game's names.
#include <SDL_syswm.h>

#include <X11/Xlib.h>

namespace {

// The window as the X server has it, not as SDL believes it to be.
SDL_Rect serverGeometry(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
  // Xlib as SDL's X11 driver has it loaded.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return {};
  auto sync = reinterpret_cast<decltype(&XSync)>(SDL_LoadFunction(xlib, "XSync"));
  auto attributes = reinterpret_cast<decltype(&XGetWindowAttributes)>(SDL_LoadFunction(xlib, "XGetWindowAttributes"));
  XWindowAttributes a{};
  const bool read = sync != nullptr && attributes != nullptr && sync(info.info.x11.display, False) >= 0 &&
                    attributes(info.info.x11.display, info.info.x11.window, &a) != 0;
  SDL_UnloadObject(xlib);
  if (!read) return {};
  return {a.x, a.y, a.width, a.height};
}

TEST(FullScreen, WithoutAWindowManagerTheWindowCoversTheDisplayAndComesBackAtTheBackBuffersSize) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  std::unique_ptr<sys::WindowSystem> windows = sys::createSdlWindowSystem();
  ASSERT_NE(windows, nullptr);
  ASSERT_TRUE(windows->createWindow("Morvane2"));
  SDL_Window* window = sys::sdlWindowOf(*windows);
  if (sys::hasWindowManager(window)) GTEST_SKIP() << "a window manager runs on this display";
  SDL_Rect display;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  ASSERT_TRUE(display.w != 800 || display.h != 600);

  RenderDevice render;
  ASSERT_TRUE(render.create(*windows, Settings{0, 1, 0}, DeviceKind::Window, false));
  int width = 0, height = 0;
  windows->clientSize(width, height);
  EXPECT_EQ(width, display.w) << "drawn for the whole display";
  EXPECT_EQ(height, display.h);
  const SDL_Rect shown = serverGeometry(window);
  EXPECT_EQ(shown.x, display.x) << "and covering it, not cropped";
  EXPECT_EQ(shown.y, display.y);
  EXPECT_EQ(shown.w, display.w);
  EXPECT_EQ(shown.h, display.h);
  EXPECT_TRUE(sys::isDesktopFullScreen(window));
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS);

  sys::setDesktopFullScreen(window, false);  // Alt+Enter
  windows->clientSize(width, height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(serverGeometry(window).w, 800);
  EXPECT_EQ(serverGeometry(window).h, 600);
  EXPECT_FALSE(sys::isDesktopFullScreen(window));
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS);

  sys::setDesktopFullScreen(window, true);  // and Alt+Enter again
  windows->clientSize(width, height);
  EXPECT_EQ(width, display.w);
  EXPECT_EQ(height, display.h);
  render.release();
}

}  // namespace
