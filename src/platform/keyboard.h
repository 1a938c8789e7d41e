#pragma once

#include <functional>
#include <memory>

#include "sys/input/input_system.h"
#include "sys/input/key_state.h"

namespace sys {
class WindowSystem;
}

// The polled keyboard the hero is steered with: created at start-up after the render
// device, read once per play frame, released at shutdown.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Sets the keyboard up on `input` (the SDL keyboard, or scripted keys when headless),
  // bound to the game window. A failing step shows its message box ("Error!!") and gives
  // false; whatever was made before it stays until release.
  bool create(sys::WindowSystem& window, std::unique_ptr<sys::InputSystem> input);
  // Fills `keys` with the keys down now. Every key reads up while the window lacks the
  // focus, when a read fails, and before create has succeeded.
  void readKeys(sys::KeyState& keys);
  // Releases the keyboard device, then the input system.
  void release();
  // Called with the keys of every read, as the game sees them (a recording follows them).
  void setReadObserver(std::function<void(const sys::KeyState& keys)> observer) { observer_ = std::move(observer); }

 private:
  std::unique_ptr<sys::InputSystem> input_;
  std::unique_ptr<sys::KeyboardDevice> device_;
  std::function<void(const sys::KeyState& keys)> observer_;
};

extern Keyboard keyboard;
