#pragma once

#include <SDL.h>

#include <cstdint>

namespace sys {

// The Windows virtual-key code for an SDL key, or 0 for keys the game never sees.
uint32_t virtualKeyFromSdl(SDL_Keycode key);

}  // namespace sys
