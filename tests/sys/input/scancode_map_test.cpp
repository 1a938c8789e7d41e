/*
 * Checks the table that turns SDL scancodes into DirectInput key codes. One test compares chosen
 * keys with their expected codes, and the other walks the whole scancode range to find two keys
 * sharing a code. A code of 0 stands for no key in both.
 */
#include <map>

#include <gtest/gtest.h>

#include "sys/input/dik_codes.h"
#include "sys/input/sdl_scancode_map.h"

namespace {

// SDL scancodes are the USB keyboard usage numbers.
TEST(ScancodeMap, KeysToDirectInputCodes) {
  struct Case {
    int usage;
    uint8_t code;
  };
  for (Case c :
       {// the keys the hero is steered with
        Case{225, sys::dik::LShift}, Case{29, sys::dik::Z}, Case{27, sys::dik::X}, Case{44, sys::dik::Space},
        Case{82, sys::dik::Up}, Case{80, sys::dik::Left}, Case{79, sys::dik::Right}, Case{81, sys::dik::Down},
        // and around the board
        Case{41, sys::dik::Escape}, Case{4, sys::dik::A}, Case{30, sys::dik::Digit1}, Case{39, sys::dik::Digit0},
        Case{40, sys::dik::Return}, Case{88, sys::dik::NumpadEnter}, Case{229, sys::dik::RShift},
        Case{228, sys::dik::RControl}, Case{230, sys::dik::RMenu}, Case{58, sys::dik::F1}, Case{67, sys::dik::F10},
        Case{68, sys::dik::F11}, Case{69, sys::dik::F12}, Case{95, sys::dik::Numpad7}, Case{98, sys::dik::Numpad0},
        Case{84, sys::dik::Divide}, Case{74, sys::dik::Home}, Case{77, sys::dik::End}, Case{76, sys::dik::Delete},
        Case{100, sys::dik::Oem102}, Case{137, sys::dik::Yen}}) {
    // Adds the scancode to a failure message, which would otherwise show just the two codes.
    SCOPED_TRACE(c.usage);
    EXPECT_EQ(sys::dikFromScancode(c.usage), c.code);
  }
  // 0 and 3 name no key, and the others lie outside the range 0 to 511; all must give 0 without
  // reading past the table.
  for (int unknown : {0, 3, 1000, -1, 512}) EXPECT_EQ(sys::dikFromScancode(unknown), 0) << unknown;
}

TEST(ScancodeMap, NoTwoKeysShareACode) {
  // One deliberate pair: the ISO key beside Enter reads as backslash, as on a PC.
  constexpr int Backslash = 49, NonUsHash = 50;
  std::map<uint8_t, int> seen;
  for (int scancode = 0; scancode < 512; ++scancode) {
    uint8_t code = sys::dikFromScancode(scancode);
    // Many scancodes have no code, so 0 may repeat. The deliberate pair is left out here and
    // checked after the loop.
    if (code == 0 || scancode == NonUsHash) continue;
    // emplace keeps an existing entry, so on a clash `at` still holds the earlier scancode for the
    // message.
    auto [at, fresh] = seen.emplace(code, scancode);
    EXPECT_TRUE(fresh) << "scancodes " << at->second << " and " << scancode << " both give " << int{code};
  }
  EXPECT_EQ(sys::dikFromScancode(NonUsHash), sys::dikFromScancode(Backslash));
  // An empty table would have no clashes either, so a minimum number of mapped keys is required.
  EXPECT_GE(seen.size(), 100u);
}

}  // namespace
