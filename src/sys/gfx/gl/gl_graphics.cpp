// The graphics systems that make OpenGL devices: on the game's window, or off screen.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "sys/gfx/gl/gl_context.h"
#include "sys/gfx/gl/gl_device.h"
#include "sys/gfx/graphics_system.h"
#include "sys/window/desktop_full_screen.h"
#include "sys/window/sdl_window_system.h"

namespace sys {
namespace {

// Displays report 59 for 59.94 Hz; both count as the 60 Hz the game is timed for.
bool runsAt60Hz(int rate) { return rate == 59 || rate == 60; }

// Says why a device could not be made, once for each different reason.
class FailureNote {
 public:
  void say(const char* what, const std::string& error) {
    std::string line = std::string(what) + ": " + error;
    if (line == last_) return;
    last_ = line;
    std::fprintf(stderr, "Morvane2: %s\n", line.c_str());
  }

 private:
  std::string last_;
};

class WindowGraphics final : public GraphicsSystem {
 public:
  explicit WindowGraphics(SDL_Window* window) : window_(window) {}

  std::unique_ptr<Device> createDevice(DeviceType type, VertexProcessing, const PresentParameters& params) override {
    std::string error;
    auto context = createWindowContext(window_, type == DeviceType::Hardware, error);
    std::unique_ptr<Device> device;
    if (context != nullptr)
      device = createGlDevice(std::move(context), params, runsAt60Hz(displayRefreshRate()), error);
    if (device == nullptr) {
      note_.say(type == DeviceType::Hardware ? "no OpenGL 3.3 device" : "no software OpenGL 3.3 device", error);
      return nullptr;
    }
    show(params);
    return device;
  }

  int displayRefreshRate() const override {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
  }

 private:
  // Full screen covers the desktop in its own mode; a window opens at the back buffer's
  // size, the size Alt+Enter also leaves full screen for.
  void show(const PresentParameters& params) {
    setDesktopFullScreen(window_, !params.windowed, params.backBufferWidth, params.backBufferHeight);
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
  }

  SDL_Window* window_;
  FailureNote note_;
};

class OffscreenGraphics final : public GraphicsSystem {
 public:
  std::unique_ptr<Device> createDevice(DeviceType, VertexProcessing, const PresentParameters& params) override {
    std::string error;
    auto context = createOffscreenContext(error);
    std::unique_ptr<Device> device;
    if (context != nullptr) device = createGlDevice(std::move(context), params, false, error);
    if (device == nullptr) note_.say("no off-screen OpenGL 3.3 device", error);
    return device;
  }

  int displayRefreshRate() const override { return 0; }

 private:
  FailureNote note_;
};

}  // namespace

std::unique_ptr<GraphicsSystem> createWindowGraphics(WindowSystem& windows) {
  SDL_Window* window = sdlWindowOf(windows);
  if (window == nullptr) return nullptr;
  return std::make_unique<WindowGraphics>(window);
}

std::unique_ptr<GraphicsSystem> createOffscreenGraphics() {
  if (!offscreenContextAvailable()) return nullptr;
  return std::make_unique<OffscreenGraphics>();
}

}  // namespace sys
