// On a French keyboard the key in the Z place reads W: the strike and its release are
// both read from where the key sits, so the strike can be given again and again.
#include <SDL.h>

#include <memory>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "app/window_procedure.h"
#include "core/game_state.h"
#include "player/player.h"
#include "sys/input/dik_codes.h"
#include "sys/input/key_positions.h"
#include "sys/input/sdl_scancode_map.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_system.h"

namespace {

// A key event as SDL's X11 driver makes it: the place from the key, the name from the layout.
SDL_Event keyEvent(Uint32 type, SDL_Scancode place) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = place;
  e.key.keysym.sym = SDL_GetKeyFromScancode(place);
  return e;
}

class FrenchLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL stays up to the end: quitting it would unload the X and GL drivers, and the
    // leak checker could then no longer tell their own leftovers from ours.
    SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    window_ = sys::createSdlWindowSystem();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->createWindow("layout"));
    gameWindow = window_.get();
    sys::WindowMessage stale;
    while (window_->peekMessage(stale)) {
    }
  }
  void TearDown() override { gameWindow = nullptr; }

  // The key messages a press and a release of the key at `place` give.
  std::vector<sys::WindowMessage> pressAndRelease(SDL_Scancode place) {
    SDL_Event down = keyEvent(SDL_KEYDOWN, place), up = keyEvent(SDL_KEYUP, place);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    std::vector<sys::WindowMessage> messages;
    for (sys::WindowMessage m; window_->peekMessage(m);)
      if (m.kind == sys::MessageKind::KeyDown || m.kind == sys::MessageKind::KeyUp) messages.push_back(m);
    return messages;
  }

  std::unique_ptr<sys::WindowSystem> window_;
};

TEST_F(FrenchLayout, TheDisplayReallyHasAnAzertyLayout) {
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_Z), SDLK_w);
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_Q), SDLK_a);
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_A), SDLK_q);
}

TEST_F(FrenchLayout, TheStrikeKeyIsReadByItsPlaceGoingDownAndUp) {
  std::vector<sys::WindowMessage> messages = pressAndRelease(SDL_SCANCODE_Z);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].kind, sys::MessageKind::KeyDown);
  EXPECT_EQ(messages[0].key, sys::vk::Z);
  EXPECT_EQ(messages[1].kind, sys::MessageKind::KeyUp);
  EXPECT_EQ(messages[1].key, sys::vk::Z);
  // The polled keyboard reads the same place as the strike.
  EXPECT_EQ(sys::dikFromScancode(SDL_SCANCODE_Z), sys::dik::Z);
}

TEST_F(FrenchLayout, EveryReleaseOfTheStrikeKeyFreesTheNextStrike) {
  gameState = Play;
  for (int strike = 0; strike < 3; ++strike) {
    player.attackLatch = 1;  // what a strike leaves until its key is let go
    for (const sys::WindowMessage& m : pressAndRelease(SDL_SCANCODE_Z)) windowProcedure(m);
    EXPECT_EQ(player.attackLatch, 0) << "strike " << strike;
  }
  // The key labelled Z sits where a US keyboard has W: letting it go frees nothing.
  player.attackLatch = 1;
  for (const sys::WindowMessage& m : pressAndRelease(SDL_SCANCODE_W)) windowProcedure(m);
  EXPECT_EQ(player.attackLatch, 1);
  player.attackLatch = 0;
  gameState = LoadOpening;
}

TEST_F(FrenchLayout, TheMapKeyIsTheOneInTheAPlace) {
  std::vector<sys::WindowMessage> messages = pressAndRelease(SDL_SCANCODE_A);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].key, sys::vk::A);
}

TEST_F(FrenchLayout, ABoundKeyStrikesFromItsNewPlace) {
  sys::KeyPositions positions = sys::unboundKeyPositions();
  positions[sys::dik::J] = sys::dik::Z;
  positions[sys::dik::Z] = 0;
  sys::bindKeyPositions(positions);
  std::vector<sys::WindowMessage> moved = pressAndRelease(SDL_SCANCODE_J);
  std::vector<sys::WindowMessage> freed = pressAndRelease(SDL_SCANCODE_Z);
  sys::bindKeyPositions(sys::unboundKeyPositions());
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[1].key, sys::vk::Z);
  EXPECT_TRUE(freed.empty());
}

}  // namespace
