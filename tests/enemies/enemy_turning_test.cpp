// A monster's drawn yaw turning toward its facing, by its kind's step.
#include <vector>

#include <gtest/gtest.h>

#include "support/enemy_floor.h"

namespace {

class EnemyTurning : public rig::EnemyFloor {
 protected:
  std::vector<int32_t> turns(int32_t from, Facing toward, int32_t step, int frames) {
    put(0, 12500, -7500, toward);
    enemyManager.yawDeg[0] = from;
    enemyManager.turnStep[0] = step;
    std::vector<int32_t> yaws;
    for (int n = 0; n < frames; ++n) {
      enemyManager.turnTowardFacing(0);
      yaws.push_back(enemyManager.yawDeg[0]);
    }
    return yaws;
  }
};

TEST_F(EnemyTurning, TowardEachFacingWithItsWrapValues) {
  struct Case {
    int32_t from;
    Facing toward;
    int32_t step;
    std::vector<int32_t> yaws;
  } cases[] = {
      // Falling past 0 lands on 349, then on down to 270.
      {80, Facing::Right, 10, {70, 60, 50, 40, 30, 20, 10, 349, 339, 329, 319, 309, 299, 289, 279, 270, 270}},
      {275, Facing::Right, 8, {270, 270}},   // 267 is raised to 270
      {100, Facing::Right, 10, {110, 120}},  // rising from above 90
      {0, Facing::Up, 10, {10, 20}},
      {350, Facing::Up, 10, {340, 330}},
      {175, Facing::Up, 10, {180, 180}},
      {190, Facing::Down, 10, {200}},  // rising the long way round from 180 and up
      {355, Facing::Down, 10, {0, 0}},
      {5, Facing::Down, 10, {0}},
      {355, Facing::Left, 10, {10, 20}},  // rising past 359 lands on 10
      {85, Facing::Left, 10, {90, 90}},   // 95 is brought back to 90
      {95, Facing::Left, 3, {92, 90, 90}},
      {300, Facing::Left, 6, {306}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(turns(c.from, c.toward, c.step, static_cast<int>(c.yaws.size())), c.yaws)
        << "from " << c.from << " toward " << int(c.toward);
}

TEST_F(EnemyTurning, TheSenseHoldsAt359TowardUpAndAt0TowardDown) {
  put(0, 12500, -7500, Facing::Up);
  enemyManager.yawDeg[0] = 359;
  enemyManager.yawRising[0] = 1;
  enemyManager.turnTowardFacing(0);
  EXPECT_EQ(enemyManager.yawDeg[0], 180);  // rising from 359 overshoots and is held at 180
  enemyManager.facing[0] = Facing::None;
  enemyManager.yawDeg[0] = 33;
  enemyManager.turnTowardFacing(0);
  EXPECT_EQ(enemyManager.yawDeg[0], 33);  // an empty slot does not turn
}

}  // namespace
