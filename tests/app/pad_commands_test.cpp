// A game controller's Start and Back buttons in each state of the game.
#include "app/pad_commands.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "sys/window/virtual_keys.h"

namespace vk = sys::vk;

namespace {

// Start confirms where Space would and opens or leaves where Escape would.
TEST(PadCommands, StartAndBackStandForTheKeyThatStateWants) {
  struct Case {
    uint32_t button;
    int32_t state;
    uint32_t key;
  };
  // A 0 means the button does nothing, as in both prompts. Codes that are not pad buttons pass
  // through unchanged, so Space stays Space and Z stays Z, and a caller need not sort out the
  // keyboard's keys first.
  for (Case c : {Case{vk::PadStart, Play, vk::Escape}, Case{vk::PadStart, Opening, vk::Space},
                 Case{vk::PadStart, Title, vk::Space}, Case{vk::PadStart, Ending, vk::Escape},
                 Case{vk::PadStart, QuitPrompt, 0}, Case{vk::PadStart, SavePrompt, 0}, Case{vk::PadBack, Play, vk::A},
                 Case{vk::PadBack, Title, vk::Escape}, Case{vk::PadBack, Opening, vk::Escape},
                 Case{vk::PadBack, QuitPrompt, 0}, Case{vk::Space, Play, vk::Space}, Case{vk::Z, Title, vk::Z}}) {
    EXPECT_EQ(keyForPadButton(c.button, c.state), c.key) << c.button << " in " << c.state;
  }
}

}  // namespace
