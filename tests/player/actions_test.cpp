// The hero's play frame driven through the polled keys: swings and guards, walking
// with its footsteps and steering, the stairs, hurt and death.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/stairs_setup.h"
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/stairs_state.h"
#include "hud/screen_fade.h"
#include "pickups/door_set.h"
#include "player/explored_map.h"
#include "player/player.h"
#include "support/game_rig.h"
#include "sys/input/dik_codes.h"

namespace {

namespace dik = sys::dik;

class HeroActions : public ::testing::Test {
 protected:
  // A hero just arrived on floor `floor`, standing at (x, z).
  void SetUp() override { place(1, 2500, -2500); }

  void place(int32_t floor, int32_t x, int32_t z) {
    floor_ = floor;
    currentFloor = floor;
    setUpStairs(floor);
    player = Player{};
    player.newGame();
    player.setUpFloor();
    player.posX = x;
    player.posZ = z;
    gameState = Play;
    screenFade.reset();
    rig_.releaseKeys();
  }

  void frame() { player.update(keyboard, floor_, nullptr, nullptr); }

  // Runs frames until the hero is back to walking; the frame numbers (from 1) on which
  // the hit test was made and the swing sounded, and the number of frames.
  struct Swing {
    int hitFrame = 0, soundFrame = 0, frames = 0;
  };
  Swing swing(int limit = 100) {
    Swing s;
    for (int n = 1; n <= limit && s.frames == 0; ++n) {
      rig_.audio->clearEvents();
      const int32_t hitBefore = player.hitDone;
      frame();
      if (hitBefore == 0 && player.hitDone == 1) s.hitFrame = n;
      for (const std::string& sound : rig_.sounds())
        if (sound == "play PSwing.wav") s.soundFrame = n;
      if (player.action != PlayerAction::Attack) s.frames = n;
    }
    return s;
  }

  int32_t floor_ = 1;
  rig::GameRig rig_;
};

TEST_F(HeroActions, EachSwingHasItsClipTimingAndLunge) {
  struct Case {
    const char* what;
    std::vector<uint8_t> keys;
    HeroClip clip;
    int hitFrame, soundFrame, frames;
    int32_t lungeZ;  // how far the hero moved south (he faces Down on arrival)
  } cases[] = {
      {"Z alone: Slash", {dik::Z}, HeroClip::Slash, 17, 10, 34, 0},
      {"Z with an arrow: WalkSlash", {dik::Z, dik::Down}, HeroClip::WalkSlash, 17, 10, 34, 0},
      // 70 a frame while the clip is below 66000: 24 frames.
      {"Z with Left Shift: RunSlash, lunging", {dik::Z, dik::LShift}, HeroClip::RunSlash, 20, 12, 41, 24 * 70},
  };
  for (const Case& c : cases) {
    place(1, 2500, -2500);
    for (uint8_t key : c.keys) rig_.hold(key);
    frame();
    ASSERT_EQ(player.action, PlayerAction::Attack) << c.what;
    EXPECT_EQ(player.attackClip, c.clip) << c.what;
    rig_.hold(dik::Z, false);
    rig_.hold(dik::Down, false);
    const Swing s = swing();
    EXPECT_EQ(s.hitFrame + 1, c.hitFrame) << c.what;  // the first frame ran above
    EXPECT_EQ(s.soundFrame + 1, c.soundFrame) << c.what;
    EXPECT_EQ(s.frames + 1, c.frames) << c.what;
    EXPECT_EQ(player.action, PlayerAction::Walk) << c.what;
    EXPECT_EQ(player.hitDone, 0) << c.what;
    EXPECT_EQ(player.posZ, -2500 - c.lungeZ) << c.what;
    EXPECT_EQ(player.posX, 2500) << c.what;
  }
}

TEST_F(HeroActions, GuardHoldsWhileXIsDownAndCancelsOnlyAYoungSwing) {
  // X guards; Z pressed with it does not strike.
  rig_.hold(dik::X);
  rig_.hold(dik::Z);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(player.action, PlayerAction::Guard);
  EXPECT_EQ(player.attackLatch, 0);
  rig_.releaseKeys();
  frame();
  EXPECT_EQ(player.action, PlayerAction::Walk);

  // X before the hit test turns the swing into a guard, and it never hits.
  rig_.hold(dik::Z);
  frame();
  rig_.releaseKeys();
  for (int i = 0; i < 10; ++i) frame();
  rig_.hold(dik::X);
  frame();
  EXPECT_EQ(player.action, PlayerAction::Guard);
  EXPECT_EQ(player.hitDone, 0);
  EXPECT_EQ(player.clipTime[static_cast<int>(HeroClip::Slash)], player.clipStart[static_cast<int>(HeroClip::Slash)]);

  // Z is still latched from that swing: held again, nothing starts until it is released.
  rig_.releaseKeys();
  frame();
  rig_.hold(dik::Z);
  frame();
  EXPECT_EQ(player.action, PlayerAction::Walk);
  player.attackLatch = 0;  // the window procedure's Z release
  frame();
  EXPECT_EQ(player.action, PlayerAction::Attack);

  // After the hit test X does nothing until the swing ends.
  rig_.releaseKeys();
  for (int i = 0; i < 17; ++i) frame();
  ASSERT_EQ(player.hitDone, 1);
  rig_.hold(dik::X);
  frame();
  EXPECT_EQ(player.action, PlayerAction::Attack);
}

TEST_F(HeroActions, FootstepsSoundEvenAgainstAWall) {
  struct Case {
    const char* what;
    bool run;
    int32_t speed;
    std::vector<int> rightFoot, leftFoot;  // frames of walkR.wav and walkL.wav
  } cases[] = {
      // Walk 12000 .. 18000 by 100: 13000 on frame 10, 16000 on 40, wrapping after 61.
      {"walking", false, 40, {10, 71}, {40, 101}},
      // Run 22000 .. 28000 by 200: 24000 on frame 10, 27000 on 25, wrapping after 31.
      {"running", true, 70, {10, 41, 72, 103}, {25, 56, 87, 118}},
  };
  for (const Case& c : cases) {
    place(1, 7500, -2500);  // the wall east of room (3, 1)
    rig_.hold(dik::Right);
    if (c.run) rig_.hold(dik::LShift);
    std::vector<int> right, left;
    for (int n = 1; n <= 120; ++n) {
      rig_.audio->clearEvents();
      frame();
      for (const std::string& sound : rig_.sounds()) {
        if (sound == "play walkR.wav") right.push_back(n);
        if (sound == "play walkL.wav") left.push_back(n);
      }
    }
    EXPECT_EQ(player.posX, 7500) << c.what;
    EXPECT_EQ(player.stepSpeed, c.speed) << c.what;
    EXPECT_EQ(player.action, c.run ? PlayerAction::Run : PlayerAction::Walk) << c.what;
    EXPECT_EQ(right, c.rightFoot) << c.what;
    EXPECT_EQ(left, c.leftFoot) << c.what;
  }
}

TEST_F(HeroActions, SteeringSlidesOntoTheLineWithoutTurningTheHero) {
  // 1100 below the row line of room (1, 1), whose east side is open: holding Right
  // slides him up 40 a frame onto the line, then on east.
  place(1, 2500, -3600);
  rig_.hold(dik::Right);
  frame();
  EXPECT_EQ(player.posZ, -3560);
  EXPECT_EQ(player.posX, 2500);
  EXPECT_EQ(player.facing, Facing::Right);
  for (int i = 0; i < 27; ++i) frame();
  EXPECT_EQ(player.posZ, -2500);  // 20 on the last frame: exactly onto the line
  frame();
  EXPECT_EQ(player.posX, 2540);
}

TEST_F(HeroActions, SpaceOnTheStairsStartsTheRideAndTheKeysGoQuiet) {
  place(1, 0, 0);
  player.posX = downStairX;
  player.posZ = downStairZ;
  // Any arrow with a free way from the lift's room.
  uint8_t arrow = 0;
  for (auto [key, d] : {std::pair{dik::Right, Facing::Right},
                        {dik::Left, Facing::Left},
                        {dik::Up, Facing::Up},
                        {dik::Down, Facing::Down}}) {
    player.stepSpeed = 40;
    if (arrow == 0 && player.wallCheck(d, 1) == 0) arrow = key;
  }
  ASSERT_NE(arrow, 0);
  rig_.hold(dik::Space);
  rig_.hold(arrow);
  frame();
  EXPECT_EQ(descendState, 1);
  EXPECT_EQ(screenFade.fadeKind, FadeKind::FadeOut);
  const int32_t x = player.posX, z = player.posZ;
  EXPECT_EQ(std::abs(x - downStairX) + std::abs(z - downStairZ), 40);  // that frame's step was still taken
  EXPECT_EQ(player.posY, liftDepth + 350);
  EXPECT_EQ(exploredMap[exploredIndex(1, downStairX, downStairZ)], DownStairsMark);
  frame();
  EXPECT_EQ(player.posX, x);
  EXPECT_EQ(player.posZ, z);

  // On floor 50 the way up stays open only while its first door is closed.
  for (int32_t door : {0, 3}) {
    place(50, 0, 0);
    player.posX = upStairX;
    player.posZ = upStairZ;
    doorState[50][0] = door;
    doorSet.setUpFloor(50);  // as entering the floor sets its doors
    rig_.hold(dik::Space);
    frame();
    EXPECT_EQ(ascending, door == 0 ? 1 : 0) << door;
  }
  doorState[50][0] = 0;
  doorSet.setUpFloor(50);
}

TEST_F(HeroActions, HurtPlaysOutAndDeathWaitsForSpace) {
  // Hurt: keys are not read; the clip's 21st frame passes its end and the swing is forgotten.
  player.action = PlayerAction::Hurt;
  player.hitDone = 1;
  player.clipTime[static_cast<int>(HeroClip::Slash)] = 55100;
  rig_.hold(dik::Right);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(player.action, PlayerAction::Hurt);
  EXPECT_EQ(player.posX, 2500);
  frame();
  EXPECT_EQ(player.action, PlayerAction::Walk);
  EXPECT_EQ(player.hitDone, 0);
  EXPECT_EQ(player.clipTime[static_cast<int>(HeroClip::Slash)], 50000);

  // Dead: arrows do nothing, the death clip holds at its end, Space goes back to the opening.
  player.action = PlayerAction::Dead;
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(player.posX, 2500);
  EXPECT_EQ(player.facing, Facing::Down);
  EXPECT_EQ(player.clipTime[static_cast<int>(HeroClip::Death)], 37000);
  EXPECT_EQ(gameState, Play);
  rig_.hold(dik::Space);
  frame();
  EXPECT_EQ(gameState, LoadOpening);
}

}  // namespace
