#pragma once

#include <cstdint>

namespace sys {

// DirectInput key codes (the standard layout of a PC keyboard's scan codes).
namespace dik {
constexpr uint8_t Escape = 0x01;
constexpr uint8_t LShift = 0x2A;
constexpr uint8_t A = 0x1E;
constexpr uint8_t Z = 0x2C;
constexpr uint8_t X = 0x2D;
constexpr uint8_t Space = 0x39;
constexpr uint8_t Up = 0xC8;
constexpr uint8_t Left = 0xCB;
constexpr uint8_t Right = 0xCD;
constexpr uint8_t Down = 0xD0;
}  // namespace dik

}  // namespace sys
