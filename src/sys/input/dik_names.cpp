// The names of the keyboard's places, as the key-binding file writes them.
#include "sys/input/dik_names.h"

#include <strings.h>

#include <utility>

#include "sys/input/dik_codes.h"

namespace sys {
namespace {

// clang-format off
constexpr std::pair<const char*, uint8_t> Names[] = {
    {"Escape", dik::Escape},
    {"Digit1", dik::Digit1},
    {"Digit2", dik::Digit2},
    {"Digit3", dik::Digit3},
    {"Digit4", dik::Digit4},
    {"Digit5", dik::Digit5},
    {"Digit6", dik::Digit6},
    {"Digit7", dik::Digit7},
    {"Digit8", dik::Digit8},
    {"Digit9", dik::Digit9},
    {"Digit0", dik::Digit0},
    {"Minus", dik::Minus},
    {"Equals", dik::Equals},
    {"Back", dik::Back},
    {"Tab", dik::Tab},
    {"Q", dik::Q},
    {"W", dik::W},
    {"E", dik::E},
    {"R", dik::R},
    {"T", dik::T},
    {"Y", dik::Y},
    {"U", dik::U},
    {"I", dik::I},
    {"O", dik::O},
    {"P", dik::P},
    {"LBracket", dik::LBracket},
    {"RBracket", dik::RBracket},
    {"Return", dik::Return},
    {"LControl", dik::LControl},
    {"A", dik::A},
    {"S", dik::S},
    {"D", dik::D},
    {"F", dik::F},
    {"G", dik::G},
    {"H", dik::H},
    {"J", dik::J},
    {"K", dik::K},
    {"L", dik::L},
    {"Semicolon", dik::Semicolon},
    {"Apostrophe", dik::Apostrophe},
    {"Grave", dik::Grave},
    {"LShift", dik::LShift},
    {"Backslash", dik::Backslash},
    {"Z", dik::Z},
    {"X", dik::X},
    {"C", dik::C},
    {"V", dik::V},
    {"B", dik::B},
    {"N", dik::N},
    {"M", dik::M},
    {"Comma", dik::Comma},
    {"Period", dik::Period},
    {"Slash", dik::Slash},
    {"RShift", dik::RShift},
    {"Multiply", dik::Multiply},
    {"LMenu", dik::LMenu},
    {"Space", dik::Space},
    {"Capital", dik::Capital},
    {"F1", dik::F1},
    {"F2", dik::F2},
    {"F3", dik::F3},
    {"F4", dik::F4},
    {"F5", dik::F5},
    {"F6", dik::F6},
    {"F7", dik::F7},
    {"F8", dik::F8},
    {"F9", dik::F9},
    {"F10", dik::F10},
    {"NumLock", dik::NumLock},
    {"Scroll", dik::Scroll},
    {"Numpad7", dik::Numpad7},
    {"Numpad8", dik::Numpad8},
    {"Numpad9", dik::Numpad9},
    {"Subtract", dik::Subtract},
    {"Numpad4", dik::Numpad4},
    {"Numpad5", dik::Numpad5},
    {"Numpad6", dik::Numpad6},
    {"Add", dik::Add},
    {"Numpad1", dik::Numpad1},
    {"Numpad2", dik::Numpad2},
    {"Numpad3", dik::Numpad3},
    {"Numpad0", dik::Numpad0},
    {"Decimal", dik::Decimal},
    {"Oem102", dik::Oem102},
    {"F11", dik::F11},
    {"F12", dik::F12},
    {"F13", dik::F13},
    {"F14", dik::F14},
    {"F15", dik::F15},
    {"Kana", dik::Kana},
    {"AbntC1", dik::AbntC1},
    {"Convert", dik::Convert},
    {"NoConvert", dik::NoConvert},
    {"Yen", dik::Yen},
    {"NumpadEquals", dik::NumpadEquals},
    {"NextTrack", dik::NextTrack},
    {"NumpadEnter", dik::NumpadEnter},
    {"RControl", dik::RControl},
    {"Mute", dik::Mute},
    {"PlayPause", dik::PlayPause},
    {"MediaStop", dik::MediaStop},
    {"VolumeDown", dik::VolumeDown},
    {"VolumeUp", dik::VolumeUp},
    {"NumpadComma", dik::NumpadComma},
    {"Divide", dik::Divide},
    {"SysRq", dik::SysRq},
    {"RMenu", dik::RMenu},
    {"Pause", dik::Pause},
    {"Home", dik::Home},
    {"Up", dik::Up},
    {"Prior", dik::Prior},
    {"Left", dik::Left},
    {"Right", dik::Right},
    {"End", dik::End},
    {"Down", dik::Down},
    {"Next", dik::Next},
    {"Insert", dik::Insert},
    {"Delete", dik::Delete},
    {"LWin", dik::LWin},
    {"RWin", dik::RWin},
    {"Apps", dik::Apps},
    {"Power", dik::Power},
    {"Sleep", dik::Sleep},
};
// clang-format on

}  // namespace

// Returns the code of the first entry whose whole text matches, so "lshift" and "LSHIFT" both give
// 0x2A, while a part such as "Shift" is unknown. It is the reverse of nameOfDik over the same
// table, so an entry added there can be both read and written.
uint8_t dikFromName(const std::string& name) {
  // The order of the table would matter only if two entries shared a text; the earlier one would
  // win. strcasecmp folds letter case and nothing else, so a space before or after the name makes
  // it unknown.
  for (const auto& [text, code] : Names)
    if (::strcasecmp(text, name.c_str()) == 0) return code;
  // 0 is also a valid index into the 256-entry key tables, so a caller has to test for it first;
  // used as an index it would quietly address entry 0.
  return 0;
}

// Searches by code and hands back the table's own spelling: "space" read by dikFromName gives
// 0x39, which comes back as "Space". The text is a string literal that lives as long as the
// program, so the caller must not free it and need not copy it.
const char* nameOfDik(uint8_t code) {
  // If two names shared a code, dikFromName would accept both, but only the earlier one would be
  // returned here.
  for (const auto& [text, known] : Names)
    if (known == code) return text;
  // Building a std::string from this null is undefined behaviour, so callers must test the result.
  return nullptr;
}

}  // namespace sys
