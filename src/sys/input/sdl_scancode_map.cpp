/*
 * Turns SDL scancodes into DirectInput key codes through a lookup table that is worked out while
 * compiling. The list of pairs is the one place where a key is tied to its code; a builder spreads
 * it over an array with one slot per scancode, and the public function reads that array after a
 * range check. The table is constant, so there is no setup call to make first. Both the polled
 * keyboard and the window's key messages look keys up here, so a changed pair moves the two
 * together and they keep agreeing on which key is down.
 */
#include "sys/input/sdl_scancode_map.h"

#include <SDL_scancode.h>

#include <array>
#include <utility>

#include "sys/input/dik_codes.h"

namespace sys {
namespace {

// The keys row by row, as on the keyboard.
// clang-format off
constexpr std::pair<SDL_Scancode, uint8_t> Pairs[] = {
    {SDL_SCANCODE_ESCAPE, dik::Escape},
    {SDL_SCANCODE_1, dik::Digit1}, {SDL_SCANCODE_2, dik::Digit2}, {SDL_SCANCODE_3, dik::Digit3},
    {SDL_SCANCODE_4, dik::Digit4}, {SDL_SCANCODE_5, dik::Digit5}, {SDL_SCANCODE_6, dik::Digit6},
    {SDL_SCANCODE_7, dik::Digit7}, {SDL_SCANCODE_8, dik::Digit8}, {SDL_SCANCODE_9, dik::Digit9},
    {SDL_SCANCODE_0, dik::Digit0},
    {SDL_SCANCODE_MINUS, dik::Minus}, {SDL_SCANCODE_EQUALS, dik::Equals},
    {SDL_SCANCODE_BACKSPACE, dik::Back}, {SDL_SCANCODE_TAB, dik::Tab},
    {SDL_SCANCODE_Q, dik::Q}, {SDL_SCANCODE_W, dik::W}, {SDL_SCANCODE_E, dik::E}, {SDL_SCANCODE_R, dik::R},
    {SDL_SCANCODE_T, dik::T}, {SDL_SCANCODE_Y, dik::Y}, {SDL_SCANCODE_U, dik::U}, {SDL_SCANCODE_I, dik::I},
    {SDL_SCANCODE_O, dik::O}, {SDL_SCANCODE_P, dik::P},
    {SDL_SCANCODE_LEFTBRACKET, dik::LBracket}, {SDL_SCANCODE_RIGHTBRACKET, dik::RBracket},
    {SDL_SCANCODE_RETURN, dik::Return}, {SDL_SCANCODE_LCTRL, dik::LControl},
    {SDL_SCANCODE_A, dik::A}, {SDL_SCANCODE_S, dik::S}, {SDL_SCANCODE_D, dik::D}, {SDL_SCANCODE_F, dik::F},
    {SDL_SCANCODE_G, dik::G}, {SDL_SCANCODE_H, dik::H}, {SDL_SCANCODE_J, dik::J}, {SDL_SCANCODE_K, dik::K},
    {SDL_SCANCODE_L, dik::L},
    {SDL_SCANCODE_SEMICOLON, dik::Semicolon}, {SDL_SCANCODE_APOSTROPHE, dik::Apostrophe},
    {SDL_SCANCODE_GRAVE, dik::Grave}, {SDL_SCANCODE_LSHIFT, dik::LShift},
    {SDL_SCANCODE_BACKSLASH, dik::Backslash}, {SDL_SCANCODE_NONUSHASH, dik::Backslash},
    {SDL_SCANCODE_Z, dik::Z}, {SDL_SCANCODE_X, dik::X}, {SDL_SCANCODE_C, dik::C}, {SDL_SCANCODE_V, dik::V},
    {SDL_SCANCODE_B, dik::B}, {SDL_SCANCODE_N, dik::N}, {SDL_SCANCODE_M, dik::M},
    {SDL_SCANCODE_COMMA, dik::Comma}, {SDL_SCANCODE_PERIOD, dik::Period}, {SDL_SCANCODE_SLASH, dik::Slash},
    {SDL_SCANCODE_RSHIFT, dik::RShift}, {SDL_SCANCODE_KP_MULTIPLY, dik::Multiply},
    {SDL_SCANCODE_LALT, dik::LMenu}, {SDL_SCANCODE_SPACE, dik::Space}, {SDL_SCANCODE_CAPSLOCK, dik::Capital},
    {SDL_SCANCODE_F1, dik::F1}, {SDL_SCANCODE_F2, dik::F2}, {SDL_SCANCODE_F3, dik::F3}, {SDL_SCANCODE_F4, dik::F4},
    {SDL_SCANCODE_F5, dik::F5}, {SDL_SCANCODE_F6, dik::F6}, {SDL_SCANCODE_F7, dik::F7}, {SDL_SCANCODE_F8, dik::F8},
    {SDL_SCANCODE_F9, dik::F9}, {SDL_SCANCODE_F10, dik::F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, dik::NumLock}, {SDL_SCANCODE_SCROLLLOCK, dik::Scroll},
    {SDL_SCANCODE_KP_7, dik::Numpad7}, {SDL_SCANCODE_KP_8, dik::Numpad8}, {SDL_SCANCODE_KP_9, dik::Numpad9},
    {SDL_SCANCODE_KP_MINUS, dik::Subtract},
    {SDL_SCANCODE_KP_4, dik::Numpad4}, {SDL_SCANCODE_KP_5, dik::Numpad5}, {SDL_SCANCODE_KP_6, dik::Numpad6},
    {SDL_SCANCODE_KP_PLUS, dik::Add},
    {SDL_SCANCODE_KP_1, dik::Numpad1}, {SDL_SCANCODE_KP_2, dik::Numpad2}, {SDL_SCANCODE_KP_3, dik::Numpad3},
    {SDL_SCANCODE_KP_0, dik::Numpad0}, {SDL_SCANCODE_KP_PERIOD, dik::Decimal},
    {SDL_SCANCODE_NONUSBACKSLASH, dik::Oem102},
    {SDL_SCANCODE_F11, dik::F11}, {SDL_SCANCODE_F12, dik::F12},
    {SDL_SCANCODE_F13, dik::F13}, {SDL_SCANCODE_F14, dik::F14}, {SDL_SCANCODE_F15, dik::F15},
    {SDL_SCANCODE_INTERNATIONAL2, dik::Kana}, {SDL_SCANCODE_INTERNATIONAL1, dik::AbntC1},
    {SDL_SCANCODE_INTERNATIONAL4, dik::Convert}, {SDL_SCANCODE_INTERNATIONAL5, dik::NoConvert},
    {SDL_SCANCODE_INTERNATIONAL3, dik::Yen},
    {SDL_SCANCODE_KP_EQUALS, dik::NumpadEquals},
    {SDL_SCANCODE_AUDIONEXT, dik::NextTrack}, {SDL_SCANCODE_KP_ENTER, dik::NumpadEnter},
    {SDL_SCANCODE_RCTRL, dik::RControl}, {SDL_SCANCODE_MUTE, dik::Mute},
    {SDL_SCANCODE_AUDIOPLAY, dik::PlayPause}, {SDL_SCANCODE_AUDIOSTOP, dik::MediaStop},
    {SDL_SCANCODE_VOLUMEDOWN, dik::VolumeDown}, {SDL_SCANCODE_VOLUMEUP, dik::VolumeUp},
    {SDL_SCANCODE_KP_COMMA, dik::NumpadComma}, {SDL_SCANCODE_KP_DIVIDE, dik::Divide},
    {SDL_SCANCODE_PRINTSCREEN, dik::SysRq}, {SDL_SCANCODE_RALT, dik::RMenu},
    {SDL_SCANCODE_PAUSE, dik::Pause}, {SDL_SCANCODE_HOME, dik::Home}, {SDL_SCANCODE_UP, dik::Up},
    {SDL_SCANCODE_PAGEUP, dik::Prior}, {SDL_SCANCODE_LEFT, dik::Left}, {SDL_SCANCODE_RIGHT, dik::Right},
    {SDL_SCANCODE_END, dik::End}, {SDL_SCANCODE_DOWN, dik::Down}, {SDL_SCANCODE_PAGEDOWN, dik::Next},
    {SDL_SCANCODE_INSERT, dik::Insert}, {SDL_SCANCODE_DELETE, dik::Delete},
    {SDL_SCANCODE_LGUI, dik::LWin}, {SDL_SCANCODE_RGUI, dik::RWin}, {SDL_SCANCODE_APPLICATION, dik::Apps},
    {SDL_SCANCODE_POWER, dik::Power}, {SDL_SCANCODE_SLEEP, dik::Sleep},
};
// clang-format on

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> buildTable() {
  // The empty braces set every slot to 0, and that is where the "no such key" answer comes from: a
  // scancode without a pair simply keeps its 0.
  std::array<uint8_t, SDL_NUM_SCANCODES> table{};
  // The scancode is the index and the code is the value, so two scancodes may share one code:
  // SDL_SCANCODE_BACKSLASH and SDL_SCANCODE_NONUSHASH both give dik::Backslash. The other way
  // round does not work: a scancode listed twice would keep only its later code, with no warning.
  // SDL_SCANCODE_A is 4, for example, so its pair fills table[4] with dik::A.
  for (const auto& [scancode, code] : Pairs) table[scancode] = code;
  return table;
}

// Being constexpr, the table is filled by the compiler, so a pair whose scancode lies outside the
// array stops the build instead of writing past the end. It is also ready before any constructor
// of a global object runs.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> Table = buildTable();

}  // namespace

uint8_t dikFromScancode(int scancode) {
  // The argument is a plain int, so both ends need checking: -1 and SDL_NUM_SCANCODES itself are
  // out, SDL_NUM_SCANCODES - 1 is the last slot. They get the same 0 as a key without a pair, so
  // callers have one case to test.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  // The cast is sound only after the check above, since a negative number would turn into a huge
  // index.
  return Table[static_cast<size_t>(scancode)];
}

}  // namespace sys
