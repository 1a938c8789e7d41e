#pragma once

#include <memory>
#include <string>

#include "sys/window/window_message.h"

namespace sys {

// The game's window and its message queue. One per process.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Creates the game window, hidden; false when it cannot be made.
  virtual bool createWindow(const std::string& title) = 0;
  // Removes the oldest waiting message into `message`; false when none waits. Never blocks.
  virtual bool peekMessage(WindowMessage& message) = 0;
  // Appends a message to the queue (the quit message, or scripted input).
  virtual void postMessage(const WindowMessage& message) = 0;
  void postQuit(int exitCode) { postMessage({MessageKind::Quit, 0, exitCode}); }

  // Whether the window has the keyboard focus (the polled keyboard reads all keys up otherwise).
  virtual bool hasFocus() const = 0;
  // Whether the window is minimised or hidden (the device counts as lost then).
  virtual bool isMinimized() const = 0;
  // The drawable size of the window in pixels (0 x 0 without a window).
  virtual void clientSize(int& width, int& height) const = 0;

  // A modal message box with an OK button, or standard error without a display.
  virtual void messageBox(const std::string& caption, const std::string& text) = 0;
};

// The SDL window system; nothing when SDL's video cannot start (no display).
std::unique_ptr<WindowSystem> createSdlWindowSystem();
// A window system with no window at all, for headless runs: messages come only from
// postMessage, message boxes go to standard error, and it always has the focus.
std::unique_ptr<WindowSystem> createHeadlessWindowSystem();

}  // namespace sys
