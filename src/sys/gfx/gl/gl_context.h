#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace sys {

// An OpenGL 3.3 core context, current on this thread while it lives.
class GlContext {
 public:
  virtual ~GlContext() = default;
  // Shows the default framebuffer (no-op without a window).
  virtual void swapBuffers() = 0;
  // Size of the default framebuffer in pixels; 0 x 0 without a window.
  virtual void drawableSize(int& width, int& height) const = 0;
  // 1: wait for the vertical retrace at each swap; 0: don't. False when it cannot be set.
  virtual bool setSwapInterval(int interval) = 0;
  // The window, or nullptr for an off-screen context.
  virtual SDL_Window* window() const = 0;
  // True while the window is minimised or hidden, when nothing drawn would show;
  // always false for an off-screen context.
  virtual bool windowAway() const = 0;
};

// A context on an SDL window made with SDL_WINDOW_OPENGL; `accelerated` false asks
// for a software renderer. Nothing (and `error` set) on failure.
std::unique_ptr<GlContext> createWindowContext(SDL_Window* window, bool accelerated, std::string& error);
// A context with no window or display at all (EGL, surfaceless); draws go to framebuffer objects.
std::unique_ptr<GlContext> createOffscreenContext(std::string& error);
// Whether an off-screen context can be had here (EGL can be opened).
bool offscreenContextAvailable();

}  // namespace sys
