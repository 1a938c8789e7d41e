/*
 * Translates SDL key codes to Windows virtual-key codes, by offset for letters, digits and
 * function keys and by a switch for the rest.
 */
#include "sys/window/sdl_key_map.h"

#include "sys/window/virtual_keys.h"

namespace sys {

uint32_t virtualKeyFromSdl(SDL_Keycode key) {
  // Works because both sets of codes run on without gaps: SDLK_c is 2 past SDLK_a, giving 'A' + 2
  // = 0x43.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<uint32_t>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<uint32_t>(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::F1 + static_cast<uint32_t>(key - SDLK_F1);
  switch (key) {
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_RETURN: case SDLK_KP_ENTER: return vk::Return;
    case SDLK_TAB: return vk::Tab;
    case SDLK_BACKSPACE: return vk::Back;
    // Left and right share one code, so the receiver cannot tell them apart.
    case SDLK_LSHIFT: case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT: case SDLK_RALT: return vk::Menu;
    default: return 0;
  }
}

}  // namespace sys
