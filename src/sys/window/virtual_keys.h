#pragma once

#include <cstdint>

namespace sys {

// Windows virtual-key codes, as the window procedure receives them. Letters and
// digits use their upper-case ASCII codes ('A' = 0x41, '0' = 0x30).
namespace vk {
constexpr uint32_t Back = 0x08;
constexpr uint32_t Tab = 0x09;
constexpr uint32_t Return = 0x0D;
constexpr uint32_t Shift = 0x10;
constexpr uint32_t Control = 0x11;
constexpr uint32_t Menu = 0x12;  // Alt
constexpr uint32_t Escape = 0x1B;
constexpr uint32_t Space = 0x20;
constexpr uint32_t Left = 0x25;
constexpr uint32_t Up = 0x26;
constexpr uint32_t Right = 0x27;
constexpr uint32_t Down = 0x28;
constexpr uint32_t A = 0x41;
constexpr uint32_t X = 0x58;
constexpr uint32_t Z = 0x5A;
constexpr uint32_t F1 = 0x70;  // F1 .. F12 are 0x70 .. 0x7B
constexpr uint32_t F12 = 0x7B;
constexpr uint32_t PadStart = 0xCF;  // a game controller's Start (Menu) button
constexpr uint32_t PadBack = 0xD0;   // its Back (View) button
}  // namespace vk

}  // namespace sys
