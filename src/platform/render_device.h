#pragma once

#include <memory>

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

  sys::Device* device() const { return device_.get(); }

 private:
  sys::WindowSystem* window_ = nullptr;
  std::unique_ptr<sys::Device> device_;
};

extern RenderDevice renderDevice;
