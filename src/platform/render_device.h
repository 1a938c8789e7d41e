#pragma once

#include <memory>
#include <string>

#include "sys/gfx/device.h"

namespace sys {
class WindowSystem;
}
struct Settings;

// How the render device draws: on the game window, into an off-screen buffer with
// OpenGL (headless --gl), or not at all (headless).
enum class DeviceKind { Window, Offscreen, Null };

// The one drawing device of the game, its fixed render states and the frame bracket.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Creates the device for the chosen settings; false after showing the failure message.
  bool create(sys::WindowSystem& window, const Settings& chosen, DeviceKind kind);
  bool applyRenderStates();
  bool beginFrame();
  bool endFrame();
  void release();

  // Writes the back buffer as a PNG; false when there is nothing to read or it cannot be written.
  bool screenshot(const std::string& path);
  // The next free "screenshotNNNN.png" in the working directory (F12).
  bool screenshot();

  sys::Device* device() const { return device_.get(); }

 private:
  sys::WindowSystem* window_ = nullptr;
  std::unique_ptr<sys::Device> device_;
};

extern RenderDevice renderDevice;
