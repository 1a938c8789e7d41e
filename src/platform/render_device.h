#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/frame_timing.h"
#include "sys/gfx/device.h"
#include "sys/gfx/graphics_system.h"
#include "sys/time/frame_pacer.h"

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

  // Creates the device for the chosen settings: full screen on the desktop, or in a
  // window when `windowed`. False after showing the failure message. Frames on the
  // window are paced to 60 a second; off-screen and null devices run unpaced.
  bool create(sys::WindowSystem& window, const Settings& chosen, DeviceKind kind, bool windowed = false);
  // The same with a graphics system of the caller's (tests), unpaced.
  bool create(sys::WindowSystem& window, const Settings& chosen, std::unique_ptr<sys::GraphicsSystem> graphics,
              bool windowed = false);

  // Sets every fixed state and the projection; false after showing the failure message.
  bool applyRenderStates();
  // True when the frame was cleared and a scene begun; false when it is to be skipped
  // (device lost, or just reset, or a paced step that runs late and keeps the game's
  // time by going undrawn). Callers draw either way: outside a scene draws do nothing,
  // while the states they set still carry over to the next frame.
  bool beginFrame();
  // Ends the scene and presents (same result), then waits for the next step's time.
  bool endFrame();
  // Paces the frames with `pacer` from now on (tests: a pacer on a clock of their own);
  // nothing leaves them unpaced.
  void setPacer(std::optional<sys::FramePacer> pacer) { pacer_ = std::move(pacer); }

  // Frames presented, and paced steps that went undrawn to keep time, since creation.
  struct FrameCounts {
    uint64_t presented = 0;
    uint64_t undrawn = 0;
  };
  const FrameCounts& frameCounts() const { return counts_; }
  // Measures every frame from now on (--timing): each drawn frame then waits for its
  // pixels before it is presented, so that rasterising is timed on its own. The figures
  // outlast release().
  void measureFrames() { timing_.emplace(); }
  const std::optional<FrameTiming>& frameTiming() const { return timing_; }
  // The device, then the graphics system.
  void release();

  // Writes the back buffer as a PNG now; false when there is nothing to read or it cannot be written.
  bool screenshot(const std::string& path);
  // Writes the next frame as a PNG to `path`, read just before it is presented (a
  // window's back buffer is gone once shown); a failure is said on standard error.
  void screenshotAtPresent(const std::string& path) { pendingShot_ = path; }
  // Writes the screenshot asked for at once, when no frame was presented since.
  void takePendingScreenshot();
  // F12: the next free "screenshotNNNN.png" in `folder` (the working folder when empty),
  // written at the next present; the file's path, or empty when every name is taken.
  std::string screenshotInto(const std::string& folder);

  sys::Device* device() const { return device_.get(); }
  const sys::PresentParameters& presentParams() const { return presentParams_; }

 private:
  bool createDevice(const Settings& chosen, bool windowed);
  void buildPresentParams(const Settings& chosen, bool windowed, int refreshRate);
  // False after `text` was shown in a message box.
  bool fail(const char* text);
  // Steps 1 to 4 of both frame ends; false when the frame is to be skipped.
  bool deviceReady();

  sys::WindowSystem* window_ = nullptr;
  std::unique_ptr<sys::GraphicsSystem> graphics_;
  std::unique_ptr<sys::Device> device_;
  sys::PresentParameters presentParams_;
  int32_t filterSetting_ = 0;
  int32_t shadingSetting_ = 0;
  std::optional<sys::FramePacer> pacer_;
  bool undrawn_ = false;  // from a beginFrame that dropped its step's picture to its endFrame
  FrameCounts counts_;
  std::string pendingShot_;
  std::optional<FrameTiming> timing_;
};

extern RenderDevice renderDevice;
