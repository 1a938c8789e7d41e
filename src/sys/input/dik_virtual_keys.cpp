// The virtual-key names of the keyboard's positions, the way a US keyboard labels them.
#include "sys/input/dik_virtual_keys.h"

#include "sys/input/dik_codes.h"
#include "sys/window/virtual_keys.h"

namespace sys {
namespace {

// The letter rows of a US keyboard, position by position.
constexpr uint8_t Letters[] = {dik::A, dik::B, dik::C, dik::D, dik::E, dik::F, dik::G, dik::H, dik::I,
                               dik::J, dik::K, dik::L, dik::M, dik::N, dik::O, dik::P, dik::Q, dik::R,
                               dik::S, dik::T, dik::U, dik::V, dik::W, dik::X, dik::Y, dik::Z};

}  // namespace

// Tries the letters, then the two runs of consecutive codes, then single keys. Left and right
// Shift, Control and Alt share a result, as do both Enter keys, so a result cannot always be
// turned back into one position.
uint32_t virtualKeyFromDik(uint8_t code) {
  // Key codes follow the keyboard's rows, not the alphabet (A 0x1E, Z 0x2C, X 0x2D), so the index
  // gives the letter: Z sits at 25 and 'A' + 25 is 'Z'. sizeof equals the entry count because
  // entries are one byte each.
  for (uint32_t i = 0; i < sizeof Letters; ++i)
    if (Letters[i] == code) return 'A' + i;
  // Digit3 is 2 past Digit1 and gives '3'. Digit0 comes after Digit9 on the keyboard, so it has
  // its own case below.
  if (code >= dik::Digit1 && code <= dik::Digit9) return '1' + static_cast<uint32_t>(code - dik::Digit1);
  if (code >= dik::F1 && code <= dik::F10) return vk::F1 + static_cast<uint32_t>(code - dik::F1);
  switch (code) {
    case dik::Digit0: return '0';
    case dik::F11: return vk::F1 + 10;
    case dik::F12: return vk::F12;
    case dik::Escape: return vk::Escape;
    case dik::Space: return vk::Space;
    case dik::Left: return vk::Left;
    case dik::Up: return vk::Up;
    case dik::Right: return vk::Right;
    case dik::Down: return vk::Down;
    case dik::Return:
    case dik::NumpadEnter: return vk::Return;
    case dik::Tab: return vk::Tab;
    case dik::Back: return vk::Back;
    case dik::LShift:
    case dik::RShift: return vk::Shift;
    case dik::LControl:
    case dik::RControl: return vk::Control;
    case dik::LMenu:
    case dik::RMenu: return vk::Menu;
    default: return 0;
  }
}

}  // namespace sys
