#pragma once

#include <cstdint>

namespace sys {

// The Windows virtual-key code of the key at a DirectInput position, as a US keyboard
// labels it, or 0 for positions the game never sees. Key messages are named by where a
// key sits, like the polled keyboard, so that Z is the same key for a strike and for its
// release on any layout (on a French keyboard that key reads W).
uint32_t virtualKeyFromDik(uint8_t code);

}  // namespace sys
