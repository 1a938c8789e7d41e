/*
 * Hands a reference to the caller's key array through the input system to each keyboard it makes,
 * so a read returns whatever the array holds at that moment.
 */
#include "sys/input/input_system.h"

namespace sys {
namespace {

class ScriptedKeyboard final : public KeyboardDevice {
 public:
  explicit ScriptedKeyboard(const KeyState& held) : held_(held) {}
  bool setDataFormat() override { return true; }

 protected:
  bool readState(KeyState& state) override {
    state = held_;
    return true;
  }

 private:
  // A reference rather than a copy, so edits made between frames show up in the next read.
  const KeyState& held_;
};

class ScriptedInput final : public InputSystem {
 public:
  explicit ScriptedInput(const KeyState& held) : held_(held) {}
  std::unique_ptr<KeyboardDevice> createKeyboardDevice() override { return std::make_unique<ScriptedKeyboard>(held_); }

 private:
  const KeyState& held_;
};

}  // namespace

std::unique_ptr<InputSystem> createScriptedInput(const KeyState& held) { return std::make_unique<ScriptedInput>(held); }

}  // namespace sys
