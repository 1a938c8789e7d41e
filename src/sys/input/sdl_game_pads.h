#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "sys/input/key_state.h"
#include "sys/window/window_message.h"

namespace sys {

// SDL game controllers (any pad in SDL's built-in mapping database), played like the
// keyboard: the left stick and the d-pad walk (the arrows), X strikes (Z), B guards (X),
// A acts (Space), Y runs (Left Shift); Start and Back give key messages of their own
// (vk::PadStart, vk::PadBack) that the game turns into the quit prompt and the map.
// Pads come and go while the game runs.
class GamePads {
 public:
  // Opens a pad that was plugged in, closes one that was pulled out (letting go of its
  // keys), and turns button and stick changes into key messages on `queue`. Other events
  // are left alone.
  void handleEvent(const SDL_Event& event, std::deque<WindowMessage>& queue);
  // Marks the keys held on every open pad as down in `state`.
  void addHeldKeys(KeyState& state) const;
  void closeAll();

  int openCount() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    uint32_t stickKeys = 0;  // the arrows the left stick holds, one bit per arrow
  };
  void open(int deviceIndex);
  void close(SDL_JoystickID id, std::deque<WindowMessage>& queue);
  Pad* find(SDL_JoystickID id);

  std::vector<Pad> pads_;
};

extern GamePads gamePads;

}  // namespace sys
