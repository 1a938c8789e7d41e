#pragma once

#include <array>
#include <cstdint>

namespace sys {

// A polled keyboard state in DirectInput key codes: 0x80 where a key is down, 0 up.
using KeyState = std::array<uint8_t, 256>;
constexpr uint8_t KeyDownBit = 0x80;

inline bool isKeyDown(const KeyState& state, uint8_t code) { return (state[code] & KeyDownBit) != 0; }

}  // namespace sys
