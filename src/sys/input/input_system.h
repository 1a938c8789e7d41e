#pragma once

#include <memory>

#include "sys/input/key_state.h"

namespace sys {

class WindowSystem;

// The polled keyboard: set up once, then read once a frame. It reads only for the window
// it was bound to and only while that window has the keyboard focus, like a foreground
// keyboard device: a read acquires it again, and an unfocused window fails the read.
class KeyboardDevice {
 public:
  virtual ~KeyboardDevice() = default;

  // Chooses the 256-byte DirectInput key-state layout; false when the device cannot give it.
  virtual bool setDataFormat() = 0;
  // Binds the device to the window (shared, foreground only); false when it cannot be bound.
  virtual bool setCooperativeLevel(WindowSystem& window);
  // Takes the keyboard for the bound window; false while the window lacks the focus.
  bool acquire();
  // Fills `state` with the keys down now; false (and `state` untouched) when the device is
  // not acquired or the window has lost the focus since.
  bool getDeviceState(KeyState& state);

 protected:
  // The backend's current keys, read only while acquired and focused.
  virtual bool readState(KeyState& state) = 0;
  WindowSystem* window() const { return window_; }

 private:
  WindowSystem* window_ = nullptr;
  bool acquired_ = false;
};

// The keyboard service that makes keyboard devices.
class InputSystem {
 public:
  virtual ~InputSystem() = default;
  // The system keyboard, or nothing when there is none.
  virtual std::unique_ptr<KeyboardDevice> createKeyboardDevice() = 0;
};

// SDL's keyboard, mapped from SDL scancodes to DirectInput codes; nothing when SDL's
// event system cannot start. Its devices bind only to an SDL game window.
std::unique_ptr<InputSystem> createSdlInput();
// Scripted keys for headless runs: a read copies `held`, which the caller owns and changes
// between frames and which must outlive the input system.
std::unique_ptr<InputSystem> createScriptedInput(const KeyState& held);

}  // namespace sys
