// The one-step states: entering a floor with its music, and going up a floor.
#include "app/state_steps.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/stairs_placement.h"
#include "dungeon/stairs_state.h"
#include "hud/screen_fade.h"
#include "player/player.h"
#include "support/game_rig.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the EnterFloor step once per case and checks the music it picks, the volume and the fade.
TEST(EnterFloor, TheMusicFollowsTheFloorsCrystals) {
  rig::GameRig rig;
  // Floor 1 has a crystal in slot 0 only, so crystalState[1][0] alone decides which music the
  // first two cases get.
  ASSERT_EQ(floorLayout.crystalPresent[1][0], 1);
  ASSERT_EQ(floorLayout.crystalPresent[1][1] + floorLayout.crystalPresent[1][2], 0);
  struct Case {
    const char* what;
    int32_t floor;
    int32_t crystal;  // the state of floor 1's crystal
    Strings sounds;
  } cases[] = {
      {"a crystal still stands", 1, 0, {"music Main.mid"}},
      // Slots 1 and 2 of floor 1 are unused: standing (0) there does not count.
      {"every crystal struck down", 1, 4, {"music Main2.mid"}},
      {"the boss floor starts none", 50, 0, {"stop Main.mid", "stop Main2.mid"}},
  };
  for (const Case& c : cases) {
    currentFloor = c.floor;
    crystalState[1][0] = c.crystal;
    // The step must move away from these values: volume 0 becomes -9600 where music starts but
    // stays 0 on floor 50, and the fade-out becomes a fade-in.
    musicVolume = 0;
    screenFade.start(FadeKind::FadeOut);
    gameState = EnterFloor;
    rig.audio->clearEvents();
    runStateStep();
    EXPECT_EQ(gameState, Play) << c.what;
    EXPECT_EQ(rig.sounds(), c.sounds) << c.what;
    EXPECT_EQ(musicVolume, c.floor == 50 ? 0 : -9600) << c.what;
    EXPECT_EQ(screenFade.fadeKind, FadeKind::FadeIn) << c.what;
    EXPECT_EQ(screenFade.fadeAlpha, 255) << c.what;
  }
  crystalState[1][0] = 0;
}

// Going up from floor 2 puts the hero at floor 1's down stair, and the state passes to EnterFloor.
TEST(Ascend, UpToFloorOneOntoItsLiftStillRaised) {
  rig::GameRig rig;
  currentFloor = 2;
  // Both start non-zero, so the zeros checked at the end show that the step cleared them.
  ascending = 1;
  climbDepth = 2420;
  gameState = Ascend;
  runStateStep();
  EXPECT_EQ(gameState, EnterFloor);
  EXPECT_EQ(currentFloor, 1);
  EXPECT_EQ(player.posX, stairsOf(1).downStairX);
  EXPECT_EQ(player.posZ, stairsOf(1).downStairZ);
  EXPECT_EQ(liftDepth, 4000);
  EXPECT_EQ(descendState, 3);
  EXPECT_EQ(ascending, 0);
  EXPECT_EQ(climbDepth, 0);
  EXPECT_EQ(hasUpStair, 0);
}

}  // namespace
