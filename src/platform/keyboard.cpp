// The polled keyboard: created on the game window, read once per play frame.
#include "platform/keyboard.h"

#include "sys/window/window_system.h"

Keyboard keyboard;

bool Keyboard::create(sys::WindowSystem& window, std::unique_ptr<sys::InputSystem> input) {
  // Ownership passes here at once, so the input system is kept even when a later step fails.
  input_ = std::move(input);
  if (input_ == nullptr) {
    window.messageBox("Error!!", "CreateDInput8 False!!");
    return false;
  }
  device_ = input_->createKeyboardDevice();
  if (device_ == nullptr) {
    window.messageBox("Error!!", "CreateDInput8Device False!!");
    return false;
  }
  if (!device_->setDataFormat()) {
    window.messageBox("Error!!", "CreateDInputSetDataFormat False!!");
    return false;
  }
  if (!device_->setCooperativeLevel(window)) {
    window.messageBox("Error!!", "DInput8SetCooperativeLevel False!!");
    return false;
  }
  return true;
}

void Keyboard::readKeys(sys::KeyState& keys) {
  // A failed read leaves nothing usable in the buffer, so the frame sees every key up.
  if (device_ == nullptr) {
    keys.fill(0);
  } else {
    device_->acquire();
    if (!device_->getDeviceState(keys)) keys.fill(0);
  }
  if (observer_) observer_(keys);
}

void Keyboard::release() {
  // The device goes before the input system that created it.
  device_.reset();
  input_.reset();
}
