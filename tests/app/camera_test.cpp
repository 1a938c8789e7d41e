/*
 * Checks the play camera and the opening shots by setting global state, running single frames and
 * comparing the result. Positions are whole thousandths, while eye() and target() give units, so
 * 12500 appears as 12.5. The camera carries its height, distance and orbit index from one frame to
 * the next, so the order and number of update calls within a test matter.
 */
#include "app/camera.h"

#include <gtest/gtest.h>

#include "app/title_state.h"
#include "core/angle_tables.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "player/player.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The tests share these globals, so each starts from fresh ones. openingShot is not reset here;
  // the opening test sets it before each update.
  void SetUp() override {
    angleTables.build();
    camera = Camera{};
    player = Player{};
    player.posX = 12500;
    player.posZ = -7500;
    player.action = PlayerAction::Walk;
    descendState = 0;
    enemyManager = EnemyManager{};
  }
};

// The eye is 1000 east of the hero, 12500 + 1000, and backDistance behind him, -7500 - 7000.
TEST_F(CameraTest, WithNoEnemyNearTheFirstFrameClampsAtOnce) {
  camera.updatePlay();
  EXPECT_EQ(camera.eyeHeight, 11000);
  EXPECT_EQ(camera.backDistance, 7000);
  EXPECT_FLOAT_EQ(camera.eye().x, 13.5f);
  EXPECT_FLOAT_EQ(camera.eye().y, 11.0f);
  EXPECT_FLOAT_EQ(camera.eye().z, -14.5f);
  EXPECT_FLOAT_EQ(camera.target().y, 0.0f);
}

TEST_F(CameraTest, TheTargetRisesWithTheHeroOnlyOnTheLiftDown) {
  player.posY = 2350;
  camera.updatePlay();
  EXPECT_FLOAT_EQ(camera.target().y, 0.0f);
  descendState = 1;
  camera.updatePlay();
  EXPECT_FLOAT_EQ(camera.target().y, 2.35f);
}

TEST_F(CameraTest, ADeadHeroIsCircledAtHeightEleven) {
  player.action = PlayerAction::Dead;
  camera.orbitIndex = 3590;
  // A height other than 11000, so the 11 expected below cannot come from this field.
  camera.eyeHeight = 9000;
  camera.updatePlay();
  EXPECT_FLOAT_EQ(camera.eye().y, 11.0f);
  EXPECT_NEAR(camera.eye().x, (12500 + 5000 * angleTables.cosTenth[3590]) * 0.001f, 1e-5f);
  EXPECT_EQ(camera.orbitIndex, 0);  // 3595 is past 3590: back to 0, never looked up
  camera.updatePlay();
  EXPECT_EQ(camera.orbitIndex, 5);
}

TEST_F(CameraTest, OpeningShotsCreepAndCircle) {
  player.posX = 2500;
  player.posZ = 0;
  camera.setUpOpening();
  EXPECT_EQ(camera.openingEyeX, 3800);
  EXPECT_EQ(camera.openingEyeY, 1500);
  EXPECT_EQ(camera.openingEyeZ, -10000);
  EXPECT_EQ(camera.openingTargetX, 4500);
  EXPECT_EQ(camera.openingTargetY, 1000);
  EXPECT_EQ(camera.orbitIndex, 2700);

  openingShot = 1;
  camera.updateOpening();
  EXPECT_EQ(camera.openingEyeZ, -9950);
  EXPECT_FLOAT_EQ(camera.eye().z, -9.95f);

  // Index 2700 is 270 degrees in tenths, where the cosine is nearly 0, so the eye starts close to
  // x = 4.3.
  openingShot = 2;
  camera.updateOpening();
  EXPECT_NEAR(camera.eye().x, (4300 + 4700 * angleTables.cosTenth[2700]) * 0.001f, 1e-5f);
  EXPECT_FLOAT_EQ(camera.eye().y, 1.5f);
  EXPECT_EQ(camera.openingEyeZ, -9950);  // the stored eye is not moved by the orbit
  EXPECT_EQ(camera.orbitIndex, 2710);
}

// Distance is judged on each axis by itself: 5000 west and 5000 south together still count, though
// that is about 7071 in a straight line.
TEST_F(CameraTest, AMonsterWithin5000PullsTheCameraIn) {
  struct Case {
    int32_t x, z;
    bool near;
  } cases[] = {
      {17500, -7500, true},                          // exactly 5000 east
      {17501, -7500, false},  {7500, -12500, true},  // 5000 west and 5000 south
      {12500, -12501, false}, {12500, -2500, true},
  };
  for (const Case& c : cases) {
    enemyManager = EnemyManager{};
    enemyManager.facing[4] = Facing::Up;
    enemyManager.posX[4] = c.x;
    enemyManager.posZ[4] = c.z;
    EXPECT_EQ(enemyNearHero(), c.near) << c.x << ", " << c.z;
  }
  // Falling 100 and 50 a frame from the start, down to 8000 and 5500.
  enemyManager.posX[4] = 13000;
  // Slot 4 keeps z = -2500 from the last case, exactly 5000 from the hero, so the monster is still
  // near.
  camera.updatePlay();
  EXPECT_EQ(camera.eyeHeight, 15900);
  EXPECT_EQ(camera.backDistance, 9950);
  // The height needs 79 more frames to reach 8000 and the distance 89 to reach 5500; the rest show
  // that both stop there.
  for (int n = 0; n < 200; ++n) camera.updatePlay();
  EXPECT_EQ(camera.eyeHeight, 8000);
  EXPECT_EQ(camera.backDistance, 5500);
  enemyManager.facing[4] = Facing::None;  // an empty slot does not count
  camera.updatePlay();
  EXPECT_EQ(camera.eyeHeight, 8100);
}

}  // namespace
