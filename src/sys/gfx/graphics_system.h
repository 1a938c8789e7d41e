#pragma once

#include <memory>

#include "sys/gfx/device.h"

namespace sys {

class WindowSystem;

// What kind of device to ask for: one on the graphics hardware, or the software
// reference rasteriser.
enum class DeviceType { Hardware, Reference };
// Where vertices are transformed. OpenGL always does it itself; the choice is kept so
// that device creation tries its combinations in a fixed order.
enum class VertexProcessing { Hardware, Mixed, Software };

// How a device presents its back buffer.
struct PresentParameters {
  int backBufferWidth = 0;
  int backBufferHeight = 0;
  bool windowed = false;               // false: full screen on the desktop, 4:3 kept with black bars
  bool enableAutoDepthStencil = true;  // a depth buffer beside the back buffer
  // 60: the game wants a 60 Hz display, so vsync is used when the display runs at
  // 60 Hz; 0: whatever the display runs at (vsync likewise only at 60 Hz).
  int fullScreenRefreshRateInHz = 0;
};

// The graphics system devices are created from: the display (or the off-screen
// renderer) the game draws on.
class GraphicsSystem {
 public:
  virtual ~GraphicsSystem() = default;
  // Nothing when a device of that kind cannot be made.
  virtual std::unique_ptr<Device> createDevice(DeviceType type, VertexProcessing processing,
                                               const PresentParameters& params) = 0;
  // The refresh rate of the display the game shows on, in Hz; 0 when there is none or it is unknown.
  virtual int displayRefreshRate() const = 0;
};

// OpenGL on the game's SDL window; nothing when the window system has no window.
std::unique_ptr<GraphicsSystem> createWindowGraphics(WindowSystem& windows);
// OpenGL into an off-screen back buffer, with no window or display (EGL); nothing
// when no OpenGL driver can be opened.
std::unique_ptr<GraphicsSystem> createOffscreenGraphics();
// Devices that draw nothing.
std::unique_ptr<GraphicsSystem> createNullGraphics();

}  // namespace sys
