/*
 * Runs the lift frame by frame and checks when a ride changes the game state or settles. The lift
 * works entirely on shared globals, so each test sets the ones it depends on before the first
 * update.
 */
#include "dungeon/stairs_lift.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "dungeon/stairs_state.h"

namespace {

// Frames until the state changes (or the limit).
int framesUntilStateChange(int limit) {
  // Counting from 1 makes the result the number of updates made; -1 means the limit passed with
  // the game still in Play.
  for (int frame = 1; frame <= limit; ++frame) {
    stairsLift.update();
    if (gameState != Play) return frame;
  }
  return -1;
}

TEST(StairsLift, TheRideDownLeavesTheFloorOnThe121stFrame) {
  gameState = Play;
  liftDepth = 0;
  descendState = 1;
  ascending = 0;
  EXPECT_EQ(framesUntilStateChange(200), 121);
  EXPECT_EQ(gameState, Descend);
  // That is 20 a frame: frame 120 reaches 2400 and frame 121 passes it.
  EXPECT_EQ(liftDepth, 2420);  // 2400 itself does not yet leave
}

TEST(StairsLift, TheClimbUpCountsTheSameWay) {
  gameState = Play;
  descendState = 0;
  climbDepth = 0;
  ascending = 1;
  EXPECT_EQ(framesUntilStateChange(200), 121);
  EXPECT_EQ(gameState, Ascend);
}

TEST(StairsLift, ArrivingFromBelowSettlesIn200Frames) {
  gameState = Play;
  liftDepth = 4000;
  descendState = 3;
  ascending = 0;
  // Makes 199 updates, one short of the 200 that 4000 takes at 20 a frame.
  for (int frame = 1; frame < 200; ++frame) stairsLift.update();
  EXPECT_EQ(descendState, 3);
  stairsLift.update();
  EXPECT_EQ(descendState, 0);
  EXPECT_EQ(liftDepth, 0);
  EXPECT_EQ(gameState, Play);
}

}  // namespace
