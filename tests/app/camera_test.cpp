#include "app/camera.h"

#include <gtest/gtest.h>

#include "core/angle_tables.h"
#include "app/title_state.h"
#include "dungeon/stairs_state.h"
#include "player/player.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    angleTables.build();
    camera = Camera{};
    player = Player{};
    player.posX = 12500;
    player.posZ = -7500;
    player.action = PlayerAction::Walk;
    descendState = 0;
  }
};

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

  openingShot = 2;
  camera.updateOpening();
  EXPECT_NEAR(camera.eye().x, (4300 + 4700 * angleTables.cosTenth[2700]) * 0.001f, 1e-5f);
  EXPECT_FLOAT_EQ(camera.eye().y, 1.5f);
  EXPECT_EQ(camera.openingEyeZ, -9950);  // the stored eye is not moved by the orbit
  EXPECT_EQ(camera.orbitIndex, 2710);
}

}  // namespace
