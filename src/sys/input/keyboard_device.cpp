/*
 * Gates key reads on the bound window's focus: bind first, then acquire, then read.
 */
#include "sys/input/input_system.h"
#include "sys/window/window_system.h"

namespace sys {

bool KeyboardDevice::setCooperativeLevel(WindowSystem& window) {
  window_ = &window;
  return true;
}

bool KeyboardDevice::acquire() {
  acquired_ = window_ != nullptr && window_->hasFocus();
  return acquired_;
}

bool KeyboardDevice::getDeviceState(KeyState& state) {
  // acquired_ is only set with a window bound, so testing it first keeps window_ from being
  // dereferenced while null.
  if (!acquired_ || !window_->hasFocus()) {
    // Regaining focus is not enough after this: reads keep failing until acquire() succeeds again.
    acquired_ = false;
    return false;
  }
  return readState(state);
}

}  // namespace sys
