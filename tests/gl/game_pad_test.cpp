// A game controller plays like the keyboard: SDL's own controller events from a virtual
// pad, plugged in and pulled out while the game runs.
#include <SDL.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "app/window_procedure.h"
#include "core/game_state.h"
#include "hud/automap_state.h"
#include "player/player.h"
#include "sys/input/dik_codes.h"
#include "sys/input/input_system.h"
#include "sys/input/sdl_game_pads.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_system.h"

namespace {

using sys::MessageKind;

// Drives the game's pad handling through a virtual SDL joystick. A test sets a button or axis,
// then drains the window system's queue, which is when the change turns into key messages;
// sys::gamePads gives the same keys as held state. The pad has to be plugged in before button or
// stick is used.
class GamePad : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL stays up to the end: quitting it would unload the X and GL drivers, and the
    // leak checker could then no longer tell their own leftovers from ours.
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    // SDL passes pads on only to a focused window, which a hidden test window never is.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    window_ = sys::createSdlWindowSystem();
    if (window_ == nullptr) GTEST_SKIP() << "no display";
    ASSERT_TRUE(window_->createWindow("pad"));
    input_ = sys::createSdlInput();
    ASSERT_NE(input_, nullptr);
    gameWindow = window_.get();
    // Empties the queue so that the message counts in the tests start from nothing.
    messages();
  }
  // The test's own handle is closed before its device is detached, and the queue is drained after
  // that so the game can see the pad go before closeAll drops what is still open. gameWindow only
  // borrows window_, so it is cleared before the fixture destroys the window.
  void TearDown() override {
    if (pad_ != nullptr) SDL_JoystickClose(pad_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    messages();
    sys::gamePads.closeAll();
    gameWindow = nullptr;
  }

  // Plugs a virtual pad in (SDL maps it as a standard controller) and lets the game see it.
  void plugIn() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index_, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index_);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    // The game opens the pad only while the queue is read, so openCount would still be 0 before
    // this.
    messages();
    ASSERT_EQ(sys::gamePads.openCount(), 1);
  }
  void pullOut() {
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
    index_ = -1;
  }

  // The key messages waiting, after SDL has looked at the pad.
  std::vector<sys::WindowMessage> messages() {
    std::vector<sys::WindowMessage> keys;
    for (sys::WindowMessage m; window_->peekMessage(m);)
      if (m.kind == MessageKind::KeyDown || m.kind == MessageKind::KeyUp) keys.push_back(m);
    return keys;
  }
  std::vector<sys::WindowMessage> button(SDL_GameControllerButton which, bool down) {
    // SDL only notes the new value here; it takes effect at its next joystick update, which
    // reading the queue brings about.
    SDL_JoystickSetVirtualButton(pad_, which, down ? 1 : 0);
    return messages();
  }
  // Axis values run from -32768 to 32767, with negative x to the left and positive y downward.
  // Both axes are set before the queue is read, so they arrive together.
  std::vector<sys::WindowMessage> stick(int x, int y) {
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    return messages();
  }
  sys::KeyState held() {
    // Starts from an empty state, so the keys found in it come from the pad alone.
    sys::KeyState state{};
    sys::gamePads.addHeldKeys(state);
    return state;
  }

  std::unique_ptr<sys::WindowSystem> window_;
  std::unique_ptr<sys::InputSystem> input_;
  // The test's own handle, apart from the one the game opens; null when no pad is open.
  SDL_Joystick* pad_ = nullptr;
  // SDL's device index of the virtual pad; -1 when none is attached.
  int index_ = -1;
};

bool isKey(const sys::WindowMessage& m, MessageKind kind, uint32_t key) { return m.kind == kind && m.key == key; }

TEST_F(GamePad, FaceButtonsAreTheFightingKeysHeldAndAsMessages) {
  plugIn();
  // Each button is checked twice: key is the virtual key its messages carry, place the DIK code
  // looked up in the held state. The letters do not match: the pad's X gives the Z key and its B
  // the X key.
  struct Case {
    SDL_GameControllerButton button;
    uint32_t key;
    uint8_t place;
  };
  for (Case c :
       {Case{SDL_CONTROLLER_BUTTON_X, sys::vk::Z, sys::dik::Z}, Case{SDL_CONTROLLER_BUTTON_B, sys::vk::X, sys::dik::X},
        Case{SDL_CONTROLLER_BUTTON_A, sys::vk::Space, sys::dik::Space},
        Case{SDL_CONTROLLER_BUTTON_Y, sys::vk::Shift, sys::dik::LShift},
        Case{SDL_CONTROLLER_BUTTON_DPAD_UP, sys::vk::Up, sys::dik::Up},
        Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, sys::vk::Left, sys::dik::Left}}) {
    SCOPED_TRACE(c.button);
    std::vector<sys::WindowMessage> down = button(c.button, true);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_TRUE(isKey(down[0], MessageKind::KeyDown, c.key));
    EXPECT_TRUE(sys::isKeyDown(held(), c.place));
    std::vector<sys::WindowMessage> up = button(c.button, false);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_TRUE(isKey(up[0], MessageKind::KeyUp, c.key));
    EXPECT_FALSE(sys::isKeyDown(held(), c.place));
  }
}

TEST_F(GamePad, TheLeftStickWalksPastItsDeadZone) {
  plugIn();
  EXPECT_TRUE(stick(8000, 0).empty()) << "a stick at rest or barely pushed holds nothing";
  std::vector<sys::WindowMessage> pushed = stick(-30000, 0);
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_TRUE(isKey(pushed[0], MessageKind::KeyDown, sys::vk::Left));
  EXPECT_TRUE(sys::isKeyDown(held(), sys::dik::Left));
  std::vector<sys::WindowMessage> diagonal = stick(-30000, 30000);
  // Left is already held and sends nothing new, so only Down arrives.
  ASSERT_EQ(diagonal.size(), 1u);
  EXPECT_TRUE(isKey(diagonal[0], MessageKind::KeyDown, sys::vk::Down));
  std::vector<sys::WindowMessage> centred = stick(0, 0);
  // Centring lets go of both Left and Down, one message for each.
  EXPECT_EQ(centred.size(), 2u);
  for (const sys::WindowMessage& m : centred) EXPECT_EQ(m.kind, MessageKind::KeyUp);
  EXPECT_FALSE(sys::isKeyDown(held(), sys::dik::Left));
}

TEST_F(GamePad, StartOpensTheQuitPromptAndBackTheMapInPlay) {
  plugIn();
  gameState = Play;
  player.hp = 100;
  automapHidden = 0;
  // The messages go through windowProcedure by hand, as no message loop runs here; the map and the
  // prompt react there.
  for (const sys::WindowMessage& m : button(SDL_CONTROLLER_BUTTON_BACK, true)) windowProcedure(m);
  button(SDL_CONTROLLER_BUTTON_BACK, false);
  EXPECT_EQ(automapHidden, 1);
  for (const sys::WindowMessage& m : button(SDL_CONTROLLER_BUTTON_START, true)) windowProcedure(m);
  EXPECT_EQ(gameState, QuitPrompt);
  // These globals outlive the fixture, so they are set back for the tests that follow.
  automapHidden = 0;
  gameState = LoadOpening;
}

TEST_F(GamePad, PullingAPadOutLetsGoOfItsKeysAndAnotherCanComeIn) {
  plugIn();
  button(SDL_CONTROLLER_BUTTON_X, true);
  pullOut();
  // The button was still down when the pad went, so no release came from the pad itself; the KeyUp
  // has to come from the removal, or Z would stay held.
  std::vector<sys::WindowMessage> gone = messages();
  EXPECT_EQ(sys::gamePads.openCount(), 0);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_TRUE(isKey(gone[0], MessageKind::KeyUp, sys::vk::Z)) << "the strike ends";
  EXPECT_FALSE(sys::isKeyDown(held(), sys::dik::Z));
  plugIn();
  EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_A, true).size(), 1u);
}

}  // namespace
