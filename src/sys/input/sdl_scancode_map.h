#pragma once

#include <cstdint>

namespace sys {

// The DirectInput key code of an SDL scancode (a USB keyboard usage), or 0 for a key
// with no place in the DirectInput layout.
uint8_t dikFromScancode(int scancode);

}  // namespace sys
