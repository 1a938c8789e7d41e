// What a game controller's Start and Back buttons do in each state of the game.
#include "app/pad_commands.h"

#include "core/game_state.h"
#include "sys/window/virtual_keys.h"

uint32_t keyForPadButton(uint32_t key, int32_t state) {
  if (key == sys::vk::PadStart) {
    switch (state) {
      case Play:
      case Ending: return sys::vk::Escape;
      case Opening:
      case Title: return sys::vk::Space;
      default: return 0;
    }
  }
  if (key == sys::vk::PadBack) {
    switch (state) {
      case Play: return sys::vk::A;
      case Opening:
      case Title:
      case Ending: return sys::vk::Escape;
      default: return 0;
    }
  }
  return key;
}
