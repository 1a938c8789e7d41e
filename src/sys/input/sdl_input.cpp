#include <SDL.h>

#include "sys/input/input_system.h"
#include "sys/input/key_positions.h"
#include "sys/input/sdl_game_pads.h"
#include "sys/input/sdl_scancode_map.h"
#include "sys/window/sdl_window_system.h"

namespace sys {
namespace {

class SdlKeyboard final : public KeyboardDevice {
 public:
  bool setDataFormat() override { return true; }

  bool setCooperativeLevel(WindowSystem& window) override {
    // SDL keeps the key state only for its own windows' events.
    if (sdlWindowOf(window) == nullptr) return false;
    return KeyboardDevice::setCooperativeLevel(window);
  }

 protected:
  // The game's loop pumps SDL's events before every step and hands each key message to
  // the window procedure before the step runs, so the state read here is the sum of the
  // key messages the game has seen: no pump of its own, which could show a key down one
  // step before its message arrives (and a recording could not replay that).
  bool readState(KeyState& state) override {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (keys == nullptr) return false;
    state.fill(0);
    for (int scancode = 0; scancode < count; ++scancode)
      if (keys[scancode] != 0)
        if (uint8_t code = boundPosition(dikFromScancode(scancode)); code != 0) state[code] = KeyDownBit;
    gamePads.addHeldKeys(state);
    return true;
  }
};

class SdlInput final : public InputSystem {
 public:
  explicit SdlInput(bool pads) : pads_(pads) {}
  ~SdlInput() override {
    gamePads.closeAll();
    if (pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  std::unique_ptr<KeyboardDevice> createKeyboardDevice() override { return std::make_unique<SdlKeyboard>(); }

 private:
  bool pads_;
};

}  // namespace

std::unique_ptr<InputSystem> createSdlInput() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return nullptr;
  // Game controllers are welcome but not needed; they arrive as SDL finds them.
  return std::make_unique<SdlInput>(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0);
}

}  // namespace sys
